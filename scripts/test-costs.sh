#!/usr/bin/env bash
# Prints the test times of a build folder's runs in the form of tests/costs/:
# after a run of a pass on a 2-core machine,
#   scripts/test-costs.sh build-asan >tests/costs/sanitizer.txt
# keeps the order in which a fresh folder's run starts its tests current.
set -euo pipefail
data="${1:?build folder}/Testing/Temporary/CTestCostData.txt"
[[ -f "$data" ]] || { echo "test-costs: no test times at $data" >&2; exit 1; }
echo "# Seconds each test took on a 2-core machine (scripts/test-costs.sh):"
echo "# a fresh build folder starts the longest first (scripts/test.sh)."
awk '$0 == "---" { exit } NF == 3 { printf "%s %d\n", $1, $3 + 0.5 }' "$data" | sort -k2,2nr -k1,1
