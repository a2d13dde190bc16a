#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   BUILD_DIR   build folder (default: build)
#   further arguments go to cmake at configure time.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}

"$root/scripts/deps.sh"
build_start=$(date +%s)
# Every test, also in a folder that CI's passes configured for their share.
BUILD_DIR="$build_dir" "$root/scripts/build.sh" -DTESSMATE_TEST_PASS=all "$@"
echo "test: built in $(( $(date +%s) - build_start )) s"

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
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j"${CTEST_PARALLEL_LEVEL:-$(( 3 * $(nproc) ))}" || {
  status=$?
  "$root/scripts/failures.sh" "$build_dir"
  exit "$status"
}
echo "test: tests ran in $(( $(date +%s) - tests_start )) s"
