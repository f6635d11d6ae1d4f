#!/usr/bin/env python3
"""Runs two kestrane-cli binaries on the same random command lines and reports every line
whose standard output, standard error, exit status or written files differ.

    scripts/cli-diff.py OLD_CLI NEW_CLI [--count N] [--seed S] [--usage-status-only]
                        [--no-cents] [--json-values] [--commands LIST]

For a change that must not alter any output (a refactoring, speed work). Files the commands
write (--save, --output, --chart) are compared byte for byte, except that a PDF's creation
date is ignored. With --usage-status-only, a command line that exits 2 (a usage error) in
both is compared by its status only, for a change that rewords usage errors. Some command
lines round to the cent (--cents); --no-cents leaves that option out, for an old build
without it. With --json-values, the standard output of a command line that asks for JSON is
compared as parsed values (the same keys, the same texts, numbers equal as doubles) rather
than byte for byte, for a change of the JSON writer's key order or number spelling; its
standard error, exit status and files are still compared byte for byte. --commands names the
commands to run in turn (default schedule,compare,afford,plan,refinance).
"""
import argparse
import json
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


def sometimes(r, good, bad, p=0.06):
    """A good value mostly, one of the bad ones with probability p."""
    return r.choice(bad) if r.random() < p else good


def cents_amount(r):
    return sometimes(r, r.choice([str(r.randint(1, 999)), f"{r.randint(1000, 900_000)}.{r.randint(0, 99):02d}",
                                  "250000", "999999999.99"]),
                     ["0", "1000000000", "12.345", "-5"])


def plan_rate(r):
    return sometimes(r, r.choice([f"{r.uniform(0.01, 15):.3f}", f"{r.uniform(1, 12):.6f}", "6.5", "0",
                                  "99.999"]),
                     ["100", "5.1234567"])


def whole(r, good, bad):
    return str(sometimes(r, good, bad))


def plan_line(r, d):
    args = ["plan"]
    if r.random() < 0.05:
        return args + [r.choice(["--bogus", "--principal", "--rate", "x", "--help", "--cents"])]
    years = int(whole(r, r.choice([r.randint(1, 40), 30, 15]), [0, 41]))
    if r.random() < 0.2:
        value = r.randint(50_000, 2_000_000)
        args += ["--value", str(value),
                 "--down", sometimes(r, r.choice([f"{r.randint(0, 50)}%", str(r.randint(0, value - 1))]),
                                     ["100%", str(value + 1)])]
    else:
        args += ["--principal", cents_amount(r)]
    args += ["--rate", plan_rate(r), "--term", str(years)]
    if r.random() < 0.3:
        args += ["--compounding", sometimes(r, r.choice(COMPOUNDINGS), ["weekly"])]
    if r.random() < 0.4:
        args += ["--frequency", r.choice(FREQUENCIES)]
    if r.random() < 0.2:
        args += ["--days", sometimes(r, r.choice(DAYS), ["362", "365.2500000001"])]
    if r.random() < 0.3:
        args += ["--first-date", sometimes(r, f"20{r.randint(10, 40)}-{r.randint(1, 12):02d}-"
                                              f"{r.randint(1, 28):02d}", ["2027-02-30"])]
    n = max(1, years) * 12
    for _ in range(r.choice([0, 0, 1, 2])):
        extra = str(r.randint(1, 900))
        form = r.random()
        if form < 0.3:
            extra += f":{r.randint(1, n)}"
        elif form < 0.6:
            first = r.randint(1, n)
            extra += f":{first}-{r.randint(first, n + 5)}"
        elif form < 0.65:
            extra += ":x"
        args += ["--extra", extra]
    for _ in range(r.choice([0, 0, 1, 2])):
        args += ["--lump", f"{r.randint(0, n + 3)}:{r.randint(1, 50_000)}"]
    for _ in range(r.choice([0, 0, 0, 1, 2])):
        change = f"{r.randint(1, n + 3)}:{plan_rate(r)}"
        if r.random() < 0.3:
            change += r.choice([":keep", ":hold"])
        args += ["--rate-change", change]
    if r.random() < 0.1:
        args += ["--interest-only", str(r.randint(0, n + 2))]
    if r.random() < 0.1:
        args += ["--amortize", str(r.randint(max(1, years) - 1, 52))]
    if r.random() < 0.25:
        if "--value" not in args and r.random() < 0.7:
            args += ["--value", str(r.randint(50_000, 2_000_000))]
        if r.random() < 0.6:
            args += ["--tax", r.choice([f"{r.uniform(0, 3):.3f}%", str(r.randint(0, 12_000))])]
        if r.random() < 0.5:
            args += ["--insurance", str(r.randint(0, 5000))]
        if r.random() < 0.4:
            args += ["--dues", str(r.randint(0, 900))]
        if r.random() < 0.4:
            args += ["--pmi", f"{r.uniform(0, 1.5):.3f}"]
        if r.random() < 0.4:
            args += ["--points", f"{r.uniform(0, 3):.3f}"]
        if r.random() < 0.4:
            args += ["--fees", str(r.randint(0, 9000))]
    args += ["--format", r.choice(["text", "csv", "json"])]
    if r.random() < 0.15:
        args += ["--save", os.path.join(d, sometimes(r, "p.kpl", ["p.txt"]))]
    if r.random() < 0.03:
        args.append("--cents")
    return args


def refinance_line(r, d):
    args = ["refinance"]
    if r.random() < 0.05:
        return args + [r.choice(["--bogus", "--balance", "--rate", "x", "--help", "--cents"])]
    args += ["--balance", cents_amount(r), "--rate", plan_rate(r),
             "--payments-left", whole(r, r.choice([r.randint(1, 480), 360]), [0, 481])]
    if r.random() < 0.3:
        args += ["--payment", cents_amount(r)]
    args += ["--new-rate", plan_rate(r), "--new-term", whole(r, r.choice([r.randint(1, 40), 30]), [0, 41])]
    if r.random() < 0.4:
        args += ["--points", f"{r.uniform(0, 3):.3f}"]
    if r.random() < 0.95:
        args += ["--costs", str(r.randint(0, 20_000))]
    if r.random() < 0.3:
        args.append("--finance-costs")
    if r.random() < 0.3:
        args += ["--compounding", sometimes(r, r.choice(COMPOUNDINGS), ["weekly"])]
    args += ["--format", r.choice(["text", "json"])]
    if r.random() < 0.03:
        args.append("--cents")
    return args


MAKERS = {"schedule": schedule_line, "compare": compare_line, "afford": afford_line,
          "plan": plan_line, "refinance": refinance_line}


def asks_for_json(args):
    """Whether the standard output is the command's JSON: --format json without a printout."""
    return ("json" in args[args.index("--format") + 1:args.index("--format") + 2]
            if "--format" in args else False) and "--printout" not in args and "--help" not in args


def json_value(data):
    """The parsed JSON, every number as a double; None when it does not parse."""
    try:
        return json.loads(data.decode("utf-8"), parse_int=float, parse_float=float)
    except ValueError:
        return None


# How many standard outputs differed in bytes but matched as JSON values.
JSON_MATCHED = [0]


def same_stdout(old, new, args, json_values):
    if old == new:
        return True
    if not (json_values and asks_for_json(args)):
        return False
    old_value, new_value = json_value(old), json_value(new)
    if old_value is None or old_value != new_value:
        return False
    JSON_MATCHED[0] += 1
    return True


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
    ap.add_argument("--json-values", action="store_true")
    ap.add_argument("--commands", default="schedule,compare,afford,plan,refinance")
    a = ap.parse_args()
    CENTS[0] = not a.no_cents
    a.old, a.new = os.path.abspath(a.old), os.path.abspath(a.new)
    r = random.Random(a.seed)
    od, nd = tempfile.mkdtemp(), tempfile.mkdtemp()
    makers = [MAKERS[name] for name in a.commands.split(",")]
    differ = 0
    statuses = {}
    for i in range(a.count):
        maker = makers[i % len(makers)]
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
        same = (o[0] == n[0]
                and same_stdout(o[1].replace(od.encode(), b"DIR"), n[1].replace(nd.encode(), b"DIR"),
                                args_new, a.json_values)
                and o[2].replace(od.encode(), b"DIR") == n[2].replace(nd.encode(), b"DIR")
                and o_files == n_files)
        if not same:
            differ += 1
            print("DIFFERS:", " ".join(repr(x) for x in args_new), f"status {o[0]} vs {n[0]}")
    shutil.rmtree(od)
    shutil.rmtree(nd)
    print(f"{a.count} command lines, {differ} differ; exit statuses of the new one: {dict(sorted(statuses.items()))}")
    if a.json_values:
        print(f"{JSON_MATCHED[0]} JSON outputs differ in bytes and match as values")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
