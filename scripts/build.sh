#!/usr/bin/env bash
# Configures and builds the project with ccache.
#   BUILD_DIR   build folder (default: build)
#   any further arguments are passed to cmake at configure time.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}

# A fresh clone in another folder still hits the cache.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
# The compiler's own dependency list stands in for a second preprocessor
# run: a cold cache then costs about a tenth more than no cache, not a third.
export CCACHE_DEPEND=${CCACHE_DEPEND:-1}

# clang where installed (scripts/deps.sh installs it): it compiles this code
# base, the test programs most of all, in about two thirds of g++'s time.
# CC and CXX choose another compiler for a new build folder.
if [[ -z "${CC:-}" && -z "${CXX:-}" ]] && command -v clang >/dev/null 2>&1 && command -v clang++ >/dev/null 2>&1; then
  export CC=clang CXX=clang++
fi

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S "$root" -B "$build_dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
