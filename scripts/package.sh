#!/usr/bin/env bash
# Builds the Debian package of the suite and prints its path:
#   scripts/package.sh [build folder]   (default: build)
# Installs what is missing and builds the folder first (as scripts/run.sh
# does; CMAKE_ARGS are further cmake arguments for a new folder), then CPack
# makes <build folder>/package/tessmate_<version>_amd64.deb.
# Install it with `sudo apt install ./<path>`, remove it with `sudo apt remove tessmate`.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-$root/build}

"$root/scripts/deps.sh" >&2
if [[ -f $build_dir/CMakeCache.txt ]]; then
  cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2
else
  # shellcheck disable=SC2086
  BUILD_DIR="$build_dir" "$root/scripts/build.sh" ${CMAKE_ARGS:-} >&2
fi
build_dir=$(cd "$build_dir" && pwd)

out=$build_dir/package
rm -f "$out"/tessmate_*.deb
if ! (cd "$build_dir" && cpack -G DEB -B "$out") >"$build_dir/package.log" 2>&1; then
  tail -n 40 "$build_dir/package.log" >&2
  echo "package: cpack failed (all of it in $build_dir/package.log)" >&2
  exit 1
fi
debs=("$out"/tessmate_*.deb)
[[ -f ${debs[0]} ]] || { echo "package: cpack made no package (see $build_dir/package.log)" >&2; exit 1; }
echo "${debs[0]}"
