#!/usr/bin/env bash
# Lists every test function that skipped in a build folder's last ctest run
# and fails when one of them is not declared, with its reason, in
# tests/declared-skips.txt.
#   scripts/skips.sh <build folder>
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
log="${1:?build folder}/Testing/Temporary/LastTest.log"
[[ -f "$log" ]] || { echo "skips: no test log at $log" >&2; exit 1; }

python3 - "$log" "$root/tests/declared-skips.txt" <<'PY'
import re, sys
log, declared_file = sys.argv[1], sys.argv[2]
declared = set()
for line in open(declared_file, encoding="utf-8"):
    line = line.rstrip("\n")
    if line and not line.startswith("#"):
        function, _, reason = line.partition("\t")
        declared.add((function.strip(), reason.strip()))
# QtTest: "SKIP   : Class::function(data tag) reason"
skip = re.compile(r"^SKIP\s*:\s*([\w:]+)\((.*?)\)\s*(.*)$")
seen, undeclared = [], []
for line in open(log, encoding="utf-8", errors="replace"):
    match = skip.match(line.rstrip("\n"))
    if not match:
        continue
    function, tag, reason = match.group(1), match.group(2), match.group(3).strip()
    seen.append(f"{function}({tag}) {reason}")
    if (function, reason) not in declared:
        undeclared.append(seen[-1])
print(f"skips: {len(seen)} skipped test function(s)")
for entry in seen:
    print(f"  {entry}")
if undeclared:
    print("skips: not declared in tests/declared-skips.txt:")
    for entry in undeclared:
        print(f"  {entry}")
    sys.exit(1)
PY
