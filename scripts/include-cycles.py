#!/usr/bin/env python3
"""Lists the include cycles among a folder's units. A unit is a header and its
sources of the same stem (Foo.h, Foo.cpp, FooBar.cpp all count as unit Foo
when FooBar.h does not exist); unit A depends on unit B when any file of A
includes B's header. Prints the number of units, the largest strongly
connected group and its members.

  scripts/include-cycles.py app/editor [--max N]

With --max, exits 1 when the largest group has N units or more."""
import re
import sys
from pathlib import Path

args = sys.argv[1:]
limit = None
if "--max" in args:
    i = args.index("--max")
    limit = int(args[i + 1])
    del args[i:i + 2]
if len(args) != 1:
    sys.exit(__doc__)
folder = Path(args[0])
files = sorted(p for p in folder.iterdir() if p.suffix in (".h", ".cpp"))
headers = {p.stem for p in files if p.suffix == ".h"}


def unit_of(path):
    if path.stem in headers:
        return path.stem
    # FooBar.cpp without FooBar.h belongs to the longest header stem it starts with.
    best = ""
    for h in headers:
        if path.stem.startswith(h) and len(h) > len(best):
            best = h
    return best or path.stem


units = {unit_of(p) for p in files}
edges = {u: set() for u in units}
inc = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]', re.M)
for p in files:
    u = unit_of(p)
    for name in inc.findall(p.read_text(encoding="utf-8", errors="replace")):
        stem = Path(name).stem
        if Path(name).suffix == ".h" and stem in headers and stem != u:
            # an include of another folder's header of the same name does not count
            if "/" in name and Path(name).parent.name != folder.name:
                continue
            edges[u].add(stem)

# Tarjan's strongly connected components.
index, low, stack, on, groups = {}, {}, [], set(), []
counter = [0]
sys.setrecursionlimit(10000)


def visit(v):
    index[v] = low[v] = counter[0]
    counter[0] += 1
    stack.append(v)
    on.add(v)
    for w in edges[v]:
        if w not in index:
            visit(w)
            low[v] = min(low[v], low[w])
        elif w in on:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        group = []
        while True:
            w = stack.pop()
            on.discard(w)
            group.append(w)
            if w == v:
                break
        groups.append(sorted(group))


for v in sorted(units):
    if v not in index:
        visit(v)
largest = max(groups, key=len) if groups else []
print("%s: %d units, largest include cycle %d units" % (folder, len(units), len(largest) if len(largest) > 1 else 0))
if len(largest) > 1:
    print("  " + " ".join(largest))
if limit is not None and len(largest) >= limit:
    sys.exit(1)
