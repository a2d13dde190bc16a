#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
#   scripts/test.sh [all|normal|sanitizer] [cmake options...]
#     all        every test, in the release build (the default)
#     normal     CI's normal pass: the release build, the tests labelled
#                "normal", then the window sweep on its own, so that its time
#                shows and a sweep gone missing fails the run
#     sanitizer  CI's sanitizer pass: ASan/UBSan, unoptimised with line tables
#                only (it compiles a third faster, and the tests still run in
#                seconds; the test programs without debug information), the
#                tests labelled "sanitizer" and the fuzz replays
#   further arguments go to cmake at configure time.
#   BUILD_DIR             build folder (default: build; build-asan for the sanitizer pass)
#   CTEST_PARALLEL_LEVEL  tests at once (default: three times the cores)
#   TEST_BUILD_REPORT=n   lists the build's n slowest steps before the tests
#   TEST_TIMES=<file>     appends "<pass> <build s> <tests s>" to the file
#   TEST_PHASE            build: only the build; tests: only the tests, of a
#                         folder built before (default: both)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
pass=all
if [[ $# -gt 0 && $1 != -* ]]; then
  pass=$1
  shift
fi
case $pass in
  all | normal) pass_options=() default_dir=$root/build ;;
  sanitizer)
    pass_options=(-DTESSMATE_SANITIZE=ON -DTESSMATE_WIDGETS=ON -DTESSMATE_BENCH=OFF -DTESSMATE_TEST_DEBUG_INFO=OFF
      -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1")
    default_dir=$root/build-asan
    ;;
  *)
    echo "usage: scripts/test.sh [all|normal|sanitizer] [cmake options...]" >&2
    exit 2
    ;;
esac
build_dir=${BUILD_DIR:-$default_dir}
phase=${TEST_PHASE:-both}
case $phase in
  both | build | tests) ;;
  *) echo "test: TEST_PHASE is build or tests, not $phase" >&2; exit 2 ;;
esac

"$root/scripts/deps.sh"
build_s=0
if [[ $phase != tests ]]; then
  build_start=$(date +%s)
  # A pass builds only the tests it runs (cmake/Tessmate.cmake); all builds
  # every test, also in a folder that one of CI's passes configured.
  BUILD_DIR="$build_dir" "$root/scripts/build.sh" "${pass_options[@]}" -DTESSMATE_TEST_PASS="$pass" "$@"
  build_s=$(( $(date +%s) - build_start ))
  echo "test: $pass build done in $build_s s, $(du -sm "$build_dir" | cut -f1) MiB," \
    "$(df -Pm "$build_dir" | awk 'NR == 2 { print $4 }') MiB free"
  if [[ -n ${TEST_BUILD_REPORT:-} ]]; then
    echo "test: the $pass build's slowest steps:"
    "$root/scripts/build-report.sh" "$build_dir" "$TEST_BUILD_REPORT"
  fi
fi
if [[ $phase == build ]]; then
  [[ -z ${TEST_TIMES:-} ]] || echo "$pass $build_s 0" >>"$TEST_TIMES"
  exit 0
fi

export QT_QPA_PLATFORM=offscreen
# A private runtime folder for what runs outside ctest; ctest gives each test
# program one of its own (tests/run-private.sh).
runtime=$(mktemp -d "${TMPDIR:-/tmp}/tessmate-run.XXXXXX")
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"

tests_start=$(date +%s)
# Three times as many tests at once as cores: in the optimised build they
# mostly wait on the simulated rig (on 2 cores: 672 s at 4 jobs, 558 s at 6).
jobs=${CTEST_PARALLEL_LEVEL:-$(( 3 * $(nproc) ))}
run_tests() { # ctest's selection
  ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j"$jobs" "$@" && return 0
  local status=$?
  "$root/scripts/failures.sh" "$build_dir"
  exit "$status"
}
if [[ $pass == normal ]]; then
  run_tests -LE sweep
  # ctest rewrites its log with each run; scripts/skips.sh reads both runs'.
  log=$build_dir/Testing/Temporary/LastTest.log
  cp "$log" "$log.first"
  run_tests -L sweep
  cat "$log.first" >>"$log"
  rm -f "$log.first"
else
  run_tests
fi
tests_s=$(( $(date +%s) - tests_start ))
echo "test: $pass tests ran in $tests_s s"
[[ -z ${TEST_TIMES:-} ]] || echo "$pass $build_s $tests_s" >>"$TEST_TIMES"
