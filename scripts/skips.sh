#!/usr/bin/env bash
# Lists every test function that skipped in a build folder's last ctest run
# and fails when one of them is not declared, with its reason, in
# tests/declared-skips.txt, or when a skip declared as run in another pass
# passed in none of the other runs given (their build folders or test logs).
#   scripts/skips.sh <build folder> [other pass's build folder or LastTest.log]...
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
logs=()
for run in "${@:?build folder}"; do
  log=$run
  [[ -d "$run" ]] && log="$run/Testing/Temporary/LastTest.log"
  [[ -f "$log" ]] || { echo "skips: no test log at $log" >&2; exit 1; }
  logs+=("$log")
done

python3 - "$root/tests/declared-skips.txt" "${logs[@]}" <<'PY'
import re, sys
declared_file, log, others = sys.argv[1], sys.argv[2], sys.argv[3:]
# function, tab, reason, and where the skip is the build's: a tab and the
# pass that runs the function instead.
declared = {}
for line in open(declared_file, encoding="utf-8"):
    line = line.rstrip("\n")
    if line and not line.startswith("#"):
        function, reason, runs_in = (line.split("\t") + ["", ""])[:3]
        declared[(function.strip(), reason.strip())] = runs_in.strip()
# QtTest: "SKIP   : Class::function(data tag) reason", "PASS   : Class::function(data tag)"
skip = re.compile(r"^SKIP\s*:\s*([\w:]+)\((.*?)\)\s*(.*)$")
passed_line = re.compile(r"^PASS\s*:\s*([\w:]+)\((.*?)\)")
passed_elsewhere = set()
for other in others:
    for line in open(other, encoding="utf-8", errors="replace"):
        match = passed_line.match(line)
        if match:
            passed_elsewhere.add((match.group(1), match.group(2)))
seen, undeclared, unrun = [], [], []
for line in open(log, encoding="utf-8", errors="replace"):
    match = skip.match(line.rstrip("\n"))
    if not match:
        continue
    function, tag, reason = match.group(1), match.group(2), match.group(3).strip()
    seen.append(f"{function}({tag}) {reason}")
    if (function, reason) not in declared:
        undeclared.append(seen[-1])
    elif declared[(function, reason)] and (function, tag) not in passed_elsewhere:
        unrun.append(f"{seen[-1]} (declared as run in the {declared[(function, reason)]} pass)")
print(f"skips: {len(seen)} skipped test function(s)")
for entry in seen:
    print(f"  {entry}")
if undeclared:
    print("skips: not declared in tests/declared-skips.txt:")
    for entry in undeclared:
        print(f"  {entry}")
if unrun:
    print("skips: run in no other pass given:")
    for entry in unrun:
        print(f"  {entry}")
sys.exit(1 if undeclared or unrun else 0)
PY
