#!/usr/bin/env python3
"""Checks that the areas table of docs/ARCHITECTURE.md says what
app/CMakeLists.txt builds: the same areas, in the same order, each with the
same areas it may include from. Prints every difference; exit 1 on any."""
import re
import sys
from pathlib import Path

root = Path(__file__).resolve().parent.parent
cmake = (root / "app/CMakeLists.txt").read_text(encoding="utf-8")
doc = (root / "docs/ARCHITECTURE.md").read_text(encoding="utf-8")

built = []
for m in re.finditer(r"^tessmate_app_area\((\w+)(?:\s+DEPENDS\s+([^)]*))?\)", cmake, re.M):
    built.append((m.group(1), (m.group(2) or "").split()))

# The table under "The main program's areas": rows "| `area` | deps | what |".
section = doc.split("## The main program's areas", 1)
if len(section) < 2:
    sys.exit("check-layering: docs/ARCHITECTURE.md has no section \"The main program's areas\"")
documented = []
for line in section[1].splitlines():
    m = re.match(r"^\|\s*`(\w+)`\s*\|([^|]*)\|", line)
    if m and m.group(1) != "area":
        documented.append((m.group(1), m.group(2).strip()))
    elif documented and not line.startswith("|"):
        break

problems = []
built_names = [name for name, _ in built]
doc_names = [name for name, _ in documented]
if built_names != doc_names:
    problems.append("areas: app/CMakeLists.txt declares %s, the table lists %s" % (built_names, doc_names))
deps_of = dict(built)
for name, text in documented:
    if name not in deps_of:
        continue
    before = built_names[: built_names.index(name)]
    if text == "every area above":
        wanted = before
    elif text in ("(none)", ""):
        wanted = []
    else:
        wanted = [d.strip() for d in text.split(",")]
    if sorted(wanted) != sorted(deps_of[name]):
        problems.append("%s: app/CMakeLists.txt lets it include %s, the table says %s"
                        % (name, deps_of[name] or "nothing", wanted or "nothing"))

for p in problems:
    print("check-layering: " + p)
sys.exit(1 if problems else 0)
