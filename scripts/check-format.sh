#!/usr/bin/env bash
# Fails when a C++ source differs from what clang-format makes of it (.clang-format).
# Fix with: clang-format -i $(git ls-files '*.h' '*.cpp')
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.h' '*.cpp')
else
  mapfile -t files < <(find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) | sort)
fi
clang-format --dry-run --Werror "${files[@]}"
