#!/usr/bin/env python3
"""Runs two kestrane-cli binaries on the same random command lines and reports every line
whose standard output, standard error, exit status or written files differ.

    scripts/cli-diff.py OLD_CLI NEW_CLI [--count N] [--seed S] [--usage-status-only]
                        [--no-cents]

For a change that must not alter any output (a refactoring, speed work). Files the commands
write (--save, --output, --chart) are compared byte for byte, except that a PDF's creation
date is ignored. With --usage-status-only, a command line that exits 2 (a usage error) in
both is compared by its status only, for a change that rewords usage errors. Some command
lines round to the cent (--cents); --no-cents leaves that option out, for an old build
without it.
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

COMPOUNDINGS = ["monthly", "bimonthly", "quarterly", "semiannual", "annual"]
FREQUENCIES = ["monthly", "semimonthly", "2-weeks", "1-week", "biweekly-acc", "weekly-acc"]
DAYS = ["365.25", "365", "364", "363", "364.5", "363.7"]


def amount(r):
    return r.choice([
        str(r.randint(1, 999)),
        str(r.randint(1000, 2_000_000)),
        f"{r.randint(1000, 900_000)}.{r.randint(0, 99):02d}",
        "999999999", "0", "100000", "250000",
    ])


def rate(r):
    return r.choice([f"{r.uniform(0.01, 25):.3f}", "6.5", "10.125", "0", "900", f"{r.randint(1, 30)}"])


def term(r, loan):
    if loan:
        return r.choice([str(r.randint(1, 480)), "7", "60", "0"])
    return r.choice([str(r.randint(1, 40)), "25", "30", "25.5", "41", "0"])


# Set from --no-cents: no command line rounds to the cent.
CENTS = [True]


def cents(r, args):
    """Adds --cents to about one command line in four."""
    if CENTS[0] and r.random() < 0.25:
        args.append("--cents")


def extras(r, years, sep_pairs):
    pairs = [f"{r.randint(1, max(1, years))}:{r.randint(1, 50000)}" for _ in range(r.randint(1, 4))]
    return pairs


def schedule_line(r, d):
    loan = r.random() < 0.3
    args = ["schedule"]
    if r.random() < 0.05:
        return args + [r.choice(["--bogus", "--principal", "--rate", "x", "--help"])]
    if loan:
        args.append("--loan")
    args += ["--principal", amount(r), "--rate", rate(r), "--term", term(r, loan)]
    if r.random() < 0.5:
        args += ["--compounding", r.choice(COMPOUNDINGS)]
    if r.random() < 0.6:
        args += ["--frequency", r.choice(FREQUENCIES)]
    if r.random() < 0.3:
        args += ["--days", r.choice(DAYS)]
    if r.random() < 0.5:
        args += ["--view", r.choice(["all", "annual"])]
    if r.random() < 0.3:
        args += ["--first-date", f"20{r.randint(10, 40)}-{r.randint(1, 12):02d}-{r.randint(1, 28):02d}"]
    if r.random() < 0.4:
        for p in extras(r, 30, False):
            args += ["--extra", p]
        if r.random() < 0.5:
            args += ["--extra-month", str(r.randint(1, 12))]
    mode = r.random()
    if mode < 0.15:
        args += ["--printout", "text", "--font", r.choice(["standard", "courier"]), "--header", "Elm St"]
        if r.random() < 0.5:
            args += ["--output", os.path.join(d, "out.txt")]
    elif mode < 0.2:
        args += ["--printout", "pdf", "--output", os.path.join(d, "out.pdf")]
    elif mode < 0.27:
        args += ["--chart", os.path.join(d, "c.png"), "--size", "320x200"]
        if r.random() < 0.5:
            args.append("--chart-3d")
        if r.random() < 0.5:
            args.append("--chart-color")
    else:
        args += ["--format", r.choice(["text", "csv", "json"])]
    if r.random() < 0.2:
        args += ["--save", os.path.join(d, "s.kld" if loan else "s.kmd")]
    cents(r, args)
    return args


def row_spec(r):
    keys = []
    if r.random() < 0.5:
        keys.append("principal=" + amount(r))
    if r.random() < 0.5:
        keys.append("rate=" + rate(r))
    if r.random() < 0.4:
        keys.append("term=" + term(r, False))
    if r.random() < 0.3:
        keys.append("compounding=" + r.choice(COMPOUNDINGS))
    if r.random() < 0.4:
        keys.append("frequency=" + r.choice(FREQUENCIES))
    if r.random() < 0.2:
        keys.append("days=" + r.choice(DAYS))
    if r.random() < 0.3:
        keys.append("extra=" + ";".join(extras(r, 25, True)))
        if r.random() < 0.4:
            keys.append(f"extra-month={r.randint(1, 12)}")
    return ",".join(keys)


def compare_line(r, d):
    args = ["compare"]
    if r.random() < 0.05:
        return args + [r.choice(["--bogus", "--row", "--format", "--help"])]
    for _ in range(r.randint(1, 13)):
        args += ["--row", row_spec(r)]
    mode = r.random()
    if mode < 0.15:
        args += ["--printout", "text", "--font", r.choice(["standard", "courier"])]
    elif mode < 0.22:
        args += ["--chart", os.path.join(d, "c.png"), "--size", "320x200"]
    else:
        args += ["--format", r.choice(["text", "csv", "json"])]
    if r.random() < 0.2:
        args += ["--save", os.path.join(d, "c.kcd")]
    cents(r, args)
    return args


def afford_line(r, d):
    if r.random() < 0.08:
        return ["afford"] + r.sample(["--solve", "--rate", "--bogus", "payment", "--years"], 2)
    solve = r.choice(["payment", "principal", "years"])
    args = ["afford", "--solve", solve, "--rate", rate(r)]
    if solve != "principal" or r.random() < 0.2:
        args += ["--principal", amount(r)]
    if solve != "years" or r.random() < 0.2:
        args += ["--years", str(r.randint(0, 41))]
    if solve != "payment" or r.random() < 0.2:
        args += ["--payment", f"{r.randint(0, 9000)}.{r.randint(0, 99):02d}"]
    if r.random() < 0.4:
        args += ["--compounding", r.choice(COMPOUNDINGS)]
    args += ["--format", r.choice(["text", "json"])]
    cents(r, args)
    return args


def run(cli, args, d):
    for name in os.listdir(d):
        os.remove(os.path.join(d, name))
    p = subprocess.run([cli] + args, capture_output=True, cwd=d, timeout=120,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen", TZ="UTC"))
    files = {}
    for name in sorted(os.listdir(d)):
        with open(os.path.join(d, name), "rb") as f:
            data = f.read()
        if name.endswith(".pdf"):
            data = re.sub(rb"/CreationDate \([^)]*\)", b"", data)
        files[name] = data
    return p.returncode, p.stdout, p.stderr, files


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--count", type=int, default=300)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--usage-status-only", action="store_true")
    ap.add_argument("--no-cents", action="store_true")
    a = ap.parse_args()
    CENTS[0] = not a.no_cents
    a.old, a.new = os.path.abspath(a.old), os.path.abspath(a.new)
    r = random.Random(a.seed)
    od, nd = tempfile.mkdtemp(), tempfile.mkdtemp()
    makers = [schedule_line, compare_line, afford_line]
    differ = 0
    statuses = {}
    for i in range(a.count):
        maker = makers[i % 3]
        state = r.getstate()
        args_old = maker(r, od)
        r.setstate(state)
        args_new = maker(r, nd)
        o = run(a.old, args_old, od)
        n = run(a.new, args_new, nd)
        statuses[n[0]] = statuses.get(n[0], 0) + 1
        if a.usage_status_only and o[0] == 2 and n[0] == 2:
            continue
        o_files = {k: v.replace(od.encode(), b"DIR") for k, v in o[3].items()}
        n_files = {k: v.replace(nd.encode(), b"DIR") for k, v in n[3].items()}
        same = (o[0] == n[0] and o[1].replace(od.encode(), b"DIR") == n[1].replace(nd.encode(), b"DIR")
                and o[2].replace(od.encode(), b"DIR") == n[2].replace(nd.encode(), b"DIR")
                and o_files == n_files)
        if not same:
            differ += 1
            print("DIFFERS:", " ".join(repr(x) for x in args_new), f"status {o[0]} vs {n[0]}")
    shutil.rmtree(od)
    shutil.rmtree(nd)
    print(f"{a.count} command lines, {differ} differ; exit statuses of the new one: {dict(sorted(statuses.items()))}")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
