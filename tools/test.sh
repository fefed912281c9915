#!/usr/bin/env bash
# Set up, build and run every test; non-zero when any fails:
#   1. unit and end-to-end tests (build/, ctest), then the soak on its own;
#   2. the sanitizer build (build-asan/: AddressSanitizer, leak check and
#      UndefinedBehaviorSanitizer): its unit tests, the saves with each
#      allocation failed in turn, one end-to-end smoke run
#      with 20 F1 switches, and the fault tests (tests/e2e/test_faults_*.py);
#   3. the fuzzers (build-fuzz/, clang and libFuzzer), about 60 s together:
#      the BMP decoder, the font's whole way in (file read, decoding,
#      texture) with inputs up to 1 MiB, and the typed equation's (text,
#      parser, programs, evaluation against a tree-walking evaluator);
#   4. the Debian package (tools/test_packages.sh);
#   5. the browser build (build-web/, Emscripten) and its end-to-end tests in
#      headless Chromium (tools/test_web.sh).
# VENDRASSO_LONG=1 makes the long runs: the soak for 20 minutes instead of 3
# and the fuzzers for 30 minutes together (VENDRASSO_SOAK_SECONDS, VENDRASSO_FUZZ_SECONDS
# set them exactly).
set -euo pipefail
# The scripts run from the source tree: their compiled modules stay out of it.
export PYTHONDONTWRITEBYTECODE=1
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

TEST_PACKAGES=(libgtest-dev python3 python3-pil xvfb xdotool x11-utils imagemagick openbox
               gcc libxtst6 clang-14 libclang-rt-14-dev)
TEST_PACKAGES+=("${EXTRA_PACKAGES[@]+"${EXTRA_PACKAGES[@]}"}")
install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=Release -DVENDRASSO_TESTS=ON \
  ${CMAKE_EXTRA_ARGS:-}
cmake --build "$ROOT/build" -j "$(nproc)"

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
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$ROOT/build-asan/tests/unit_tests" --gtest_brief=1
# Every allocation of a save failed in turn: a write past a buffer or a block
# left behind on the way out is a report.
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$ROOT/build-asan/tests/save_allocations_test" --gtest_brief=1
# The Linux files of a save and the pictures folder's file, read as hostile input.
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$ROOT/build-asan/tests/posix_files_tests" --gtest_brief=1
# The smoke run and the fault tests, with the build's own preloaded library
# (tests/sanitize/CMakeLists.txt), one after the other.
(cd "$ROOT/build-asan" && ctest --output-on-failure --no-tests=error -L '^sanitize$')

echo "== fuzzers: the BMP decoder, the font's whole way in, the typed equation's"
FUZZ="$ROOT/build-fuzz"
FUZZ_SECONDS="${VENDRASSO_FUZZ_SECONDS:-$([ "$LONG" = 1 ] && echo 1800 || echo 60)}"
cmake -S "$ROOT" -B "$FUZZ" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVENDRASSO_FUZZ=ON -DVENDRASSO_TESTS=OFF
cmake --build "$FUZZ" --target fuzz_bmp_decode fuzz_font_path fuzz_equation -j "$(nproc)"
python3 "$ROOT/tests/fuzz/make_seeds.py" "$FUZZ/seeds"
python3 "$ROOT/tests/fuzz/make_seeds.py" --large "$FUZZ/seeds-large"
cp "$ROOT/data/font.bmp" "$FUZZ/seeds-large/"
python3 "$ROOT/tests/fuzz/make_equation_seeds.py" "$FUZZ/seeds-equation"
mkdir -p "$FUZZ/corpus" "$FUZZ/corpus-font" "$FUZZ/corpus-equation" "$FUZZ/artifacts"
# New inputs go to build-fuzz/corpus (corpus-font, corpus-equation); the seeds and the
# regression corpus (tests/fuzz/regression, when there is one) are read, and
# every one of them run, first. Any finding ends the run non-zero. The
# decoder alone takes inputs up to 8 KiB, the font's whole way in (file
# read, decoding, texture) up to 1 MiB, the equation's 400 bytes (twice the
# longest text it takes); each has a third of the time.
REGRESSION=()
if [ -d "$ROOT/tests/fuzz/regression" ]; then REGRESSION=("$ROOT/tests/fuzz/regression"); fi
run_fuzzer() {  # target, seconds, max_len, corpus, seed folders...
  local target="$1" seconds="$2" max_len="$3" corpus="$4"
  shift 4
  if ! "$FUZZ/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -max_len="$max_len" \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$FUZZ/artifacts/" \
      "$corpus" "$@" "${REGRESSION[@]+"${REGRESSION[@]}"}" > "$FUZZ/$target.log" 2>&1; then
    tail -n 60 "$FUZZ/$target.log"
    echo "$target: finding; the input is in $FUZZ/artifacts/ (add it to tests/fuzz/regression/)"
    exit 1
  fi
  echo "-- $target"
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$FUZZ/$target.log" || true
  echo "corpus: $(ls "$corpus" | wc -l) inputs"
}
run_fuzzer fuzz_bmp_decode "$(( FUZZ_SECONDS / 3 ))" 8192 "$FUZZ/corpus" "$FUZZ/seeds"
run_fuzzer fuzz_font_path "$(( FUZZ_SECONDS / 3 ))" 1048576 "$FUZZ/corpus-font" \
  "$FUZZ/seeds" "$FUZZ/seeds-large"
run_fuzzer fuzz_equation "$(( FUZZ_SECONDS - 2 * (FUZZ_SECONDS / 3) ))" 400 "$FUZZ/corpus-equation" \
  "$FUZZ/seeds-equation"

echo "== Debian package"
bash "$ROOT/tools/test_packages.sh"

echo "== Windows build under Wine"
bash "$ROOT/tools/test_windows.sh"

echo "== browser build: unit tests and scene dump under Node"
bash "$ROOT/tools/test_web_unit.sh"

echo "== browser build and its end-to-end tests (headless Chromium)"
bash "$ROOT/tools/test_web.sh"
