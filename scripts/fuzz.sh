#!/usr/bin/env bash
# Builds the fuzz targets as libFuzzer programs with clang (ASan and UBSan,
# folder build-fuzz-clang; with the widgets, for the targets that drive the
# main program) and runs them.
#   scripts/fuzz.sh                 every target, 60 s each, one after the other
#   scripts/fuzz.sh <target> [s]    one target (name without "fuzz_"), s seconds
#   FUZZ_JOBS=n                     run n targets at once (default 1)
#   FUZZ_ARGS="..."                 further libFuzzer options
# New inputs go to build-fuzz-clang/fuzz-work/<target>/corpus; the seed
# corpus under fuzz/corpus is only read. A crash input lands in
# build-fuzz-clang/fuzz-work/<target>/; keep it in fuzz/crashes/<target>/
# once the fault is mended, so that CI replays it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build-fuzz-clang}
target=${1:-}
seconds=${2:-60}
jobs=${FUZZ_JOBS:-1}
cc=${CC_FUZZ:-clang-14}
cxx=${CXX_FUZZ:-clang++-14}

export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build_dir" -G Ninja "${launcher[@]}" \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DTESSMATE_FUZZ=ON -DTESSMATE_SANITIZE=ON -DTESSMATE_WIDGETS=ON -DTESSMATE_BENCH=OFF \
  -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

if [[ -n "$target" ]]; then
  targets=("$target")
else
  mapfile -t targets < <(cd "$root/fuzz/targets" && ls *.cpp | sed 's/\.cpp$//')
fi
cmake --build "$build_dir" --parallel "${FUZZ_BUILD_JOBS:-4}" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
# Full stacks, so that the suppressions of outside leaks match (Qt has no frame pointers).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:fast_unwind_on_malloc=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# Software-space images are larger than the other inputs.
max_len_of() {
  case $1 in
    softspace_*) echo 16384 ;;
    *) echo 4096 ;;
  esac
}

run_one() {
  local name=$1
  local work="$build_dir/fuzz-work/$name"
  mkdir -p "$work/corpus"
  local seeds=()
  for folder in corpus crashes; do
    [[ -d "$root/fuzz/$folder/$name" ]] && seeds+=("$root/fuzz/$folder/$name")
  done
  local dict=()
  [[ -f "$root/fuzz/dict/$name.dict" ]] && dict=(-dict="$root/fuzz/dict/$name.dict")
  (cd "$work" && "$build_dir/fuzz/fuzz_$name" -max_total_time="$seconds" -detect_leaks=1 \
     -artifact_prefix="$work/" -print_final_stats=1 -max_len="${FUZZ_MAX_LEN:-$(max_len_of "$name")}" \
     "${dict[@]}" ${FUZZ_ARGS:-} \
     "$work/corpus" "${seeds[@]}" >"$work/log.txt" 2>&1) && status=ok || status=FAILED
  echo "$name: $status; $(grep -E '^#[0-9]+.*(DONE|cov)' "$work/log.txt" | tail -1)"
  grep -E '^stat::number_of_executed_units' "$work/log.txt" | sed "s/^/  $name: /" || true
}

running=0
for name in "${targets[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if (( running >= jobs )); then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
