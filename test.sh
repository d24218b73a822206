#!/usr/bin/env bash
# Builds everything and runs every test headless; exits non-zero on any failure.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/ensure-deps.sh"
export QT_QPA_PLATFORM=offscreen
cmake -S "$here" -B "$here/build" -G Ninja -DTW_WERROR=ON
cmake --build "$here/build"
cd "$here/build"
ctest --output-on-failure -j"$(nproc)"
