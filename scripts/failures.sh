#!/usr/bin/env bash
# After a failed ctest run: the lines that say why each failed test failed
# (QtTest's FAIL! and its location, fatal messages, crashes, sanitizer
# reports), from the build folder's last test log, so that they stand at the
# end of a long run's output.
#   scripts/failures.sh <build folder>
set -euo pipefail
log="${1:?build folder}/Testing/Temporary/LastTest.log"
[[ -f "$log" ]] || { echo "failures: no test log at $log" >&2; exit 0; }

python3 - "$log" <<'PY'
import re, sys
start = re.compile(r"^\d+/\d+ Testing: (\S+)")
why = re.compile(r"^(FAIL!|   Loc:|   Actual|   Expected|QFATAL|Received signal|SUMMARY: |==\d+==ERROR|.*runtime error:|Test time =|Test Failed)")
name, lines, tail, passed, failed = None, [], [], False, []
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    line = line.rstrip("\n")
    match = start.match(line)
    if match:
        name, lines, tail, passed = match.group(1), [], [], False
    elif name is None:
        continue
    elif line.startswith("Test Passed."):
        passed = True
    elif line.startswith(f'"{name}" end time'):
        if not passed:
            # Nothing said why (a time-out, a hang): the output's last lines.
            said = [l for l in lines if not l.startswith(("Test time", "Test Failed"))]
            failed.append((name, lines[-40:] if said else tail[-12:] + lines))
        name = None
    elif why.match(line):
        lines.append(line[:400])
    elif line and not line.startswith(("<end of output>", "-----", "Output:", "Command:", "Directory:")) \
            and not re.match(r"^\d+/\d+ Test: ", line) and not line.startswith(f"\"{name}\" start"):
        tail = (tail + [line[:400]])[-12:]
for name, lines in failed:
    print(f"failures: {name}")
    for line in lines:
        print(f"  {line}")
PY
