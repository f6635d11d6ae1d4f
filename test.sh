#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through CTest.
# Screen tests run on Qt's offscreen platform, so no display is needed. First checks that no
# source folder includes one above it (scripts/check-layers.sh) and that every source is
# formatted as .clang-format says (scripts/check-format.sh).
# KESTRANE_SANITIZE=ON ./test.sh builds and tests with ASan and UBSan in build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/check-layers.sh
scripts/check-format.sh
sanitize="${KESTRANE_SANITIZE:-OFF}"
build=build
[ "$sanitize" = ON ] && build=build-sanitize
# The benchmarks and the start-up probe are built once, in the plain build, so they keep
# compiling; the sanitized build leaves them out.
bench=ON
[ "$sanitize" = ON ] && bench=OFF
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKESTRANE_SANITIZE="$sanitize" -DKESTRANE_BENCH="$bench" >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$(nproc)"
