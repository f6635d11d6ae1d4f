#!/usr/bin/env bash
# Fails when a source folder includes a folder above it. Each line below names a folder and
# the folders it may include besides itself; nothing else may be included across folders.
# The base is app (numbers, formatting, state, main window, menu, shared widgets); the
# calculators open the graph screens, which know only the state; start sits on top and is
# the only folder that knows every screen.
set -euo pipefail
cd "$(dirname "$0")/.."

allowed='
app:
finance: app
dialogs: app finance
graphs:  app finance dialogs
tables:  app finance dialogs graphs
afford:  app finance dialogs
compare: app finance dialogs tables graphs
cli:     app finance dialogs tables compare afford graphs
start:   app finance dialogs tables compare afford graphs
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
exit $status
