#!/usr/bin/env bash
# Builds TallowickPlus and starts it, optionally on a project file: ./run.sh [file.prm]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/ensure-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DTW_BENCH=OFF >/dev/null
cmake --build "$here/build" --target tallowickplus
exec "$here/build/tallowickplus" "$@"
