#!/usr/bin/env bash
# Set up, build and run every test; non-zero when any fails:
#   1. unit and end-to-end tests (build/, ctest), then the soak on its own;
#   2. the sanitizer build (build-asan/: AddressSanitizer, leak check and
#      UndefinedBehaviorSanitizer): its unit tests, one end-to-end smoke run
#      with 20 F1 switches, and the fault tests (tests/e2e/test_faults_*.py);
#   3. the BMP decoder fuzzer (build-fuzz/, clang and libFuzzer) for about 60 s.
# VENDRASSO_LONG=1 makes the long runs: the soak for 20 minutes instead of 3
# and the fuzzer for 30 minutes (VENDRASSO_SOAK_SECONDS, VENDRASSO_FUZZ_SECONDS
# set them exactly).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

LONG="${VENDRASSO_LONG:-0}"
JOBS="$(( $(nproc) < 4 ? 2 : 4 ))"

echo "== unit and end-to-end tests"
cd "$ROOT/build"
ctest --output-on-failure -j "$JOBS" -E '^e2e_test_soak$'
# The soak runs alone: it keeps the CPUs busy for minutes, and the other
# end-to-end tests drive the program in real time.
echo "== soak"
if [ "$LONG" = 1 ]; then
  VENDRASSO_SOAK_SECONDS="${VENDRASSO_SOAK_SECONDS:-1200}" \
    python3 "$ROOT/tests/e2e/test_soak.py" "$ROOT/build/vendrasso"
else
  ctest --output-on-failure --no-tests=error -V -R '^e2e_test_soak$'
fi

echo "== sanitizer build: unit tests, an end-to-end smoke run, the fault tests"
cd "$ROOT"
cmake -S "$ROOT" -B "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Release -DVENDRASSO_SANITIZE=ON
cmake --build "$ROOT/build-asan" -j "$(nproc)"
gcc -shared -fPIC -O2 -o "$ROOT/build-asan/keep_modules.so" "$ROOT/tests/sanitize/keep_modules.c"
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$ROOT/build-asan/tests/unit_tests" --gtest_brief=1
python3 "$ROOT/tests/sanitize/smoke.py" "$ROOT/build-asan/vendrasso" \
  "$ROOT/build-asan/keep_modules.so" 20
# The fault tests compare the program's stderr line by line, so any report
# of a sanitizer fails them.
for fault_test in "$ROOT"/tests/e2e/test_faults_*.py; do
  echo "-- $(basename "$fault_test") (sanitizer build)"
  ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:verify_asan_link_order=0 \
  LSAN_OPTIONS="suppressions=$ROOT/tests/sanitize/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LD_PRELOAD="$ROOT/build-asan/keep_modules.so" \
    python3 "$fault_test" "$ROOT/build-asan/vendrasso"
done

echo "== BMP decoder fuzzer"
FUZZ="$ROOT/build-fuzz"
FUZZ_SECONDS="${VENDRASSO_FUZZ_SECONDS:-$([ "$LONG" = 1 ] && echo 1800 || echo 60)}"
cmake -S "$ROOT" -B "$FUZZ" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVENDRASSO_FUZZ=ON -DVENDRASSO_TESTS=OFF
cmake --build "$FUZZ" --target fuzz_bmp_decode -j "$(nproc)"
python3 "$ROOT/tests/fuzz/make_seeds.py" "$FUZZ/seeds"
mkdir -p "$FUZZ/corpus" "$FUZZ/artifacts" "$ROOT/tests/fuzz/regression"
# New inputs go to build-fuzz/corpus; the seeds and the regression corpus are
# read (and every one of them run) first. Any finding ends the run non-zero.
if ! "$FUZZ/tests/fuzz/fuzz_bmp_decode" -max_total_time="$FUZZ_SECONDS" -timeout=10 \
    -max_len=8192 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$FUZZ/artifacts/" \
    "$FUZZ/corpus" "$FUZZ/seeds" "$ROOT/tests/fuzz/regression" > "$FUZZ/last-run.log" 2>&1; then
  tail -n 60 "$FUZZ/last-run.log"
  echo "fuzzer finding; the input is in $FUZZ/artifacts/ (add it to tests/fuzz/regression/)"
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$FUZZ/last-run.log" || true
echo "corpus: $(ls "$FUZZ/corpus" | wc -l) inputs"

echo "== Windows build under Wine"
bash "$ROOT/tools/test_windows.sh"
