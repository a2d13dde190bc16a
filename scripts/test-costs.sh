#!/usr/bin/env bash
# Prints the test times that build folders' runs left, in the form of
# tests/costs.txt: after both of CI's passes on a 2-core machine,
#   scripts/test-costs.sh build build-asan >tests/costs.txt
# keeps the order in which a fresh folder's run starts its tests current.
# A test timed in more than one folder keeps its longest time; a test a
# folder did not run (its COST written back by ctest) counts for nothing.
set -euo pipefail
[[ $# -gt 0 ]] || { echo "usage: scripts/test-costs.sh <build folder>..." >&2; exit 2; }
files=()
for folder in "$@"; do
  data="$folder/Testing/Temporary/CTestCostData.txt"
  [[ -f "$data" ]] || { echo "test-costs: no test times at $data" >&2; exit 1; }
  files+=("$data")
done
echo "# Seconds each test took on a 2-core machine (scripts/test-costs.sh):"
echo "# on a fresh clone ctest starts the longest first (cmake/Tessmate.cmake)."
awk 'FNR == 1 { done = 0 } $0 == "---" { done = 1 } !done && NF == 3 && $2 > 0 && $3 + 0 > cost[$1] { cost[$1] = $3 + 0 }
     END { for (t in cost) printf "%s %d\n", t, cost[t] + 0.5 }' "${files[@]}" | sort -k2,2nr -k1,1
