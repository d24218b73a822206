#!/usr/bin/env bash
# Builds the whole tree (program, tests, benchmarks, fuzz targets) in every configuration that must
# stay warning-free, each in its own folder under the checkout, with warnings as errors: a warning in
# any of them fails the script. CMAKE_BUILD_PARALLEL_LEVEL sets the number of jobs as for any build.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/ensure-deps.sh"

# folder, then the configure options
configurations=(
  "build-debug       -DCMAKE_BUILD_TYPE=Debug"
  "build             -DCMAKE_BUILD_TYPE=RelWithDebInfo"
  "build-release     -DCMAKE_BUILD_TYPE=Release"
  "build-clang       -DCMAKE_CXX_COMPILER=clang++"
  "build-fuzz        -DCMAKE_CXX_COMPILER=clang++ -DTW_FUZZ=ON -DTW_SANITIZE=ON"
)
for configuration in "${configurations[@]}"; do
  read -r folder options <<<"$configuration"
  started=$SECONDS
  # shellcheck disable=SC2086 # the options are separate words
  cmake -S "$here" -B "$here/$folder" -G Ninja -DTW_WERROR=ON -DTW_BENCH=ON $options >/dev/null
  cmake --build "$here/$folder"
  echo "$folder built in $((SECONDS - started)) s"
done
