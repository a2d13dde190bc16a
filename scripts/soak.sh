#!/usr/bin/env bash
# Runs a pass's tests N times on a few cores while a busy loop per core, at
# the tests' own priority, takes half of each core: a machine as busy as the
# one CI may land on. Then lists every test that failed in at least one run,
# with the number of runs it failed in and the lines that said why the first
# time. Exits non-zero when a test failed.
#   scripts/soak.sh [options] [-- ctest selection...]
#     -n N        runs (default 3)
#     -p PASS     normal or sanitizer: the build folder and the order of the
#                 tests as CI runs them (default normal; the normal pass runs
#                 the window sweep on its own after the rest, as CI does)
#     -c CPUS     the cores, as taskset takes them (default 0,1)
#     -j JOBS     tests at once (default: twice the cores, as CI)
#     -b DIR      build folder (default: build, or build-asan for the
#                 sanitizer pass), built by scripts/test.sh <pass> before
#     -L          no load of its own
#   After --, ctest's own selection (-R, -L, -E ...) stands in for the pass's:
#     scripts/soak.sh -n 10 -- -R 'tst_sweep_windows$'
set -euo pipefail
# All in one function: bash has read all of it before it starts, so the file
# may change while a soak runs.
main() {
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  runs=3 pass=normal cpus=0,1 jobs='' build_dir='' load=1
  while getopts 'n:p:c:j:b:L' option; do
    case $option in
      n) runs=$OPTARG ;;
      p) pass=$OPTARG ;;
      c) cpus=$OPTARG ;;
      j) jobs=$OPTARG ;;
      b) build_dir=$OPTARG ;;
      L) load=0 ;;
      *) sed -n '2,/^set -e/p' "$0" | sed '$d' >&2; exit 2 ;;
    esac
  done
  shift $((OPTIND - 1))
  [[ ${1:-} == -- ]] && shift
  selection=("$@")
  case $pass in
    normal) build_dir=${build_dir:-$root/build} ;;
    sanitizer) build_dir=${build_dir:-$root/build-asan} ;;
    *) echo "soak: no pass '$pass' (normal or sanitizer)" >&2; exit 2 ;;
  esac
  build_dir=$(cd "$build_dir" 2>/dev/null && pwd) || { echo "soak: no build folder; run scripts/test.sh $pass first" >&2; exit 2; }
  [[ -f $build_dir/CTestTestfile.cmake ]] || { echo "soak: $build_dir holds no tests; run scripts/test.sh $pass first" >&2; exit 2; }

  # The cores as a list, for the load (taskset takes ranges too).
  core_list=()
  IFS=, read -ra parts <<<"$cpus"
  for part in "${parts[@]}"; do
    if [[ $part == *-* ]]; then
      for ((core = ${part%-*}; core <= ${part#*-}; ++core)); do core_list+=("$core"); done
    else
      core_list+=("$part")
    fi
  done
  jobs=${jobs:-$(( 2 * ${#core_list[@]} ))}

  out=$(mktemp -d "${TMPDIR:-/tmp}/tessmate-soak.XXXXXX")
  loaders=()
  stop() {
    ((${#loaders[@]})) && kill "${loaders[@]}" 2>/dev/null
    wait 2>/dev/null || true
  }
  trap 'stop; rm -rf "$out"' EXIT
  if ((load)); then
    for core in "${core_list[@]}"; do
      taskset -c "$core" nice -n 0 bash -c 'while :; do :; done' &
      loaders+=($!)
    done
  fi

  export QT_QPA_PLATFORM=offscreen
  runtime=$out/runtime
  mkdir -m 700 "$runtime"
  export XDG_RUNTIME_DIR=$runtime

  # One phase of a run: ctest on the chosen cores, its results in JUnit form.
  phase() { # <run> <phase name> <ctest selection...>
    local run=$1 name=$2
    shift 2
    taskset -c "$cpus" ctest --test-dir "$build_dir" --no-tests=error -j"$jobs" \
      --output-junit "$out/run$run-$name.xml" "$@" >"$out/run$run-$name.log" 2>&1 || true
    grep -m1 '% tests passed' "$out/run$run-$name.log" | sed "s/^/soak: run $run ($name): /" || true
  }
  echo "soak: $pass pass, $runs runs on cores $cpus, $jobs tests at once, $( ((load)) && echo "a busy loop on each core" || echo "no load of its own")"
  start=$(date +%s)
  for ((run = 1; run <= runs; ++run)); do
    run_start=$(date +%s)
    if ((${#selection[@]})); then
      phase "$run" chosen "${selection[@]}"
    elif [[ $pass == normal ]]; then
      phase "$run" rest -LE sweep
      phase "$run" sweep -L sweep
    else
      phase "$run" all
    fi
    echo "soak: run $run took $(( $(date +%s) - run_start )) s, load $(cut -d' ' -f1 /proc/loadavg)"
  done
  echo "soak: $runs runs in $(( $(date +%s) - start )) s"

  python3 - "$out" "$runs" <<'PY'
import glob, os, re, sys
import xml.etree.ElementTree as ET
out, runs = sys.argv[1], int(sys.argv[2])
why = re.compile(r"^(FAIL!|   Loc:|   Actual|   Expected|QFATAL|Received signal|SUMMARY: |==\d+==ERROR|.*runtime error:)")
failed = {}  # test -> [runs it failed in, first failure's lines]
ran = set()
for path in sorted(glob.glob(os.path.join(out, "run*.xml")), key=lambda p: int(re.search(r"run(\d+)", p).group(1))):
    run = int(re.search(r"run(\d+)", path).group(1))
    for case in ET.parse(path).getroot().iter("testcase"):
        name, status = case.get("name"), case.get("status")
        # Tests of the other pass are there, disabled.
        if status in ("disabled", "notrun") or case.find("skipped") is not None:
            continue
        ran.add(name)
        if status == "run" and case.find("failure") is None:
            continue
        entry = failed.setdefault(name, [set(), None])
        entry[0].add(run)
        if entry[1] is None:
            text = case.findtext("system-out") or ""
            lines = [l[:400] for l in text.splitlines() if why.match(l)]
            failure = case.find("failure")
            if not lines:
                # Nothing said why (a time-out, a hang): the output's last lines.
                lines = [l[:400] for l in text.splitlines()[-15:]]
                if failure is not None and failure.get("message"):
                    lines.append(failure.get("message"))
            entry[1] = lines
print(f"soak: {len(ran)} tests, {len(failed)} failed at least once")
for name in sorted(failed):
    fails, lines = failed[name]
    print(f"soak: FAILED {name}: {len(fails)} of {runs} runs (run {', '.join(map(str, sorted(fails)))}); the first time:")
    for line in lines:
        print(f"    {line}")
sys.exit(1 if failed else 0)
PY
}
main "$@"
