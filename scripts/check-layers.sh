#!/usr/bin/env bash
# Fails when a source folder includes a folder above it. Each line below names a folder and
# the folders it may include besides itself; nothing else may be included across folders.
# base, finance and print hold no widget (kestrane_core and kestrane_print link no Qt Widgets,
# so a widget header there does not even compile); widgets and dialogs are the screen kit;
# the calculators open the graph screens, which know only the state; app is the shell on top
# and the only folder that knows every screen; cli is kestrane-cli, which reaches no widget,
# dialog or shell code: from the calculators' folders it may include only files of
# kestrane_core and kestrane_print (checked below against the sources.cmake lists).
set -euo pipefail
cd "$(dirname "$0")/.."

allowed='
base:
finance: base
print:   base finance
widgets: base finance print
dialogs: base finance print widgets
graphs:  base finance print widgets dialogs
tables:  base finance print widgets dialogs graphs
afford:  base finance print widgets dialogs
compare: base finance print widgets dialogs tables graphs
planner: base finance print widgets dialogs tables graphs
app:     base finance print widgets dialogs tables compare afford graphs planner
cli:     base finance print tables compare afford graphs
'

status=0
for dir in src/*/; do
    folder=$(basename "$dir")
    line=$(grep -E "^$folder:" <<<"$allowed" || true)
    if [ -z "$line" ]; then
        echo "check-layers: src/$folder has no line in scripts/check-layers.sh" >&2
        status=1
        continue
    fi
    may=" $folder ${line#*:} "
    while IFS=: read -r file _ text; do
        target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
        case "$may" in
        *" $target "*) ;;
        *)
            echo "check-layers: $file includes $target, which src/$folder may not use" >&2
            status=1
            ;;
        esac
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$dir" || true)
done

# kestrane-cli and the core: a header of a calculator's folder may be included only when its
# source is listed as core or print code (a header-only part counts as core).
ui_headers=$(sed -n '/KESTRANE_UI_SOURCES/,/)/p' src/*/sources.cmake | grep -oE '[a-z_]+/[a-z_]+\.cpp' |
    sed 's/\.cpp$/.h/' || true)
while IFS=: read -r file _ text; do
    header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$text")
    if grep -qxF "$header" <<<"$ui_headers"; then
        echo "check-layers: $file includes $header, a screen part, which kestrane-cli may not use" >&2
        status=1
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/' src/cli || true)
exit $status
