#!/usr/bin/env bash
# Builds everything and runs every test headless; exits non-zero on any failure.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/ensure-deps.sh"
export QT_QPA_PLATFORM=offscreen
cmake -S "$here" -B "$here/build" -G Ninja -DTW_WERROR=ON
cmake --build "$here/build"
cd "$here/build"
# ctest (last, so its summary closes the output) runs every test in a process of its own;
# first each program runs whole as well, in a shuffled order, so that a test leaving state
# behind for the next one shows.
# The seed is printed so that a failing order can be run again.
seed="${TW_TEST_SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}"
echo "Each test program whole, shuffled with --gtest_random_seed=$seed"
failed=0
for program in tw_model_tests tw_core_tests tw_ui_tests; do
  [ -x "./$program" ] || continue
  if ! "./$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1; then
    echo "$program failed when run whole: repeat with TW_TEST_SEED=$seed" >&2
    failed=1
  fi
done
ctest --output-on-failure -j"$(nproc)"
exit "$failed"
