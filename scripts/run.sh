#!/usr/bin/env bash
# Installs what is missing, builds, and starts the main program on the
# simulated rig; the program starts the communication server from its own
# folder. Arguments go to the program ("scripts/run.sh zh" only stores the
# language). It is the shipped program, the one cmake --install installs:
# it honours no test hook, whatever the build folder was configured with
# (the tests start their own build of it, bin/Tessmate-hooked).
#   BUILD_DIR   build folder (default: build)
#   CMAKE_ARGS  further cmake arguments at configure time
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}

"$root/scripts/deps.sh"
# shellcheck disable=SC2086
BUILD_DIR="$build_dir" "$root/scripts/build.sh" ${CMAKE_ARGS:-}

exec "$build_dir/bin/Tessmate" "$@"
