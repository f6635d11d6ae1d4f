#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts Kestrane.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target kestrane -j"$(nproc)"
exec ./build-release/kestrane "$@"
