#!/usr/bin/env python3
"""Checks where the tests' support files lie and how they are included:
- what a test folder's files include from another test folder lies in
  tests/fixtures/ (a support file of one folder is included from that folder
  only), and no build file compiles a support source of another folder;
- a file of tests/fixtures/ is included by one name everywhere,
  "fixtures/<its path there>", from tests, benchmarks and fuzz targets;
- no build file puts a test folder on the include path but tests/ itself;
- every file and folder directly in tests/fixtures/ is named in the index
  of docs/ARCHITECTURE.md (section "Tests, fuzzing, CI").
Prints every finding; exit 1 on any."""
import re
import sys
from pathlib import Path

root = Path(__file__).resolve().parent.parent
tests = root / "tests"
fixtures = tests / "fixtures"
TOPS = ("tests", "bench", "fuzz")
SUFFIXES = {".h", ".hpp", ".inc", ".cpp", ".c"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
problems = []


def rel(path):
    return path.relative_to(root).as_posix()


def resolve(source, name):
    """The file an include names: beside the including file, else below
    tests/ (the one test folder on the include path). None for the
    project's own headers, which other include paths find."""
    for base in (source.parent, tests):
        candidate = (base / name).resolve()
        if candidate.is_file():
            return candidate
    return None


def check_includes():
    for top in TOPS:
        for source in sorted((root / top).rglob("*")):
            if source.suffix not in SUFFIXES or not source.is_file():
                continue
            text = source.read_text(encoding="utf-8", errors="replace")
            for m in INCLUDE.finditer(text):
                target = resolve(source, m.group(1))
                line = text.count("\n", 0, m.start()) + 1
                where = "%s:%d" % (rel(source), line)
                if target is None:
                    # A fixture's bare name, which nothing finds once it moved.
                    moved = (fixtures / m.group(1)).resolve()
                    if moved.is_file():
                        problems.append('%s: includes "%s"; a fixture is included as "fixtures/%s"'
                                        % (where, m.group(1), m.group(1)))
                    continue
                if tests not in target.parents:
                    continue
                if fixtures in target.parents:
                    wanted = "fixtures/" + target.relative_to(fixtures).as_posix()
                    if m.group(1) != wanted:
                        problems.append('%s: includes "%s"; a fixture is included as "%s"'
                                        % (where, m.group(1), wanted))
                elif target.parent != source.parent:
                    problems.append("%s: includes %s of another test folder; what several folders use lies "
                                    "in tests/fixtures/" % (where, rel(target)))


CMAKE_TEST_PATH = re.compile(r"\$\{CMAKE_SOURCE_DIR\}/tests/([\w./-]+)")


def check_build_files():
    for top in TOPS + ("cmake",):
        for build in sorted((root / top).rglob("*")):
            if build.name != "CMakeLists.txt" and build.suffix != ".cmake":
                continue
            text = build.read_text(encoding="utf-8")
            for statement in re.finditer(r"\b(\w+)\s*\(([^()]*)\)", text):
                command = statement.group(1).lower()
                for m in CMAKE_TEST_PATH.finditer(statement.group(2)):
                    path = m.group(1)
                    line = text.count("\n", 0, statement.start() + m.start()) + 1
                    where = "%s:%d" % (rel(build), line)
                    if command.endswith("include_directories"):
                        problems.append("%s: puts tests/%s on the include path; fixtures are included "
                                        'as "fixtures/<name>" with tests/ on it' % (where, path))
                    elif Path(path).suffix in SUFFIXES and not path.startswith("fixtures/"):
                        owner = tests / Path(path).parent
                        if build.parent != owner and owner not in build.parent.parents:
                            problems.append("%s: compiles tests/%s of another test folder; what several "
                                            "folders use lies in tests/fixtures/" % (where, path))


def check_index():
    text = (root / "docs/ARCHITECTURE.md").read_text(encoding="utf-8")
    m = re.search(r"^## Tests, fuzzing, CI$(.*?)(?=^## )", text, re.M | re.S)
    if not m:
        problems.append('docs/ARCHITECTURE.md has no section "## Tests, fuzzing, CI"')
        return
    named = set(re.findall(r"`([^`]+)`", m.group(1)))
    for entry in sorted(fixtures.iterdir()):
        name = entry.name + ("/" if entry.is_dir() else "")
        if name not in named and "fixtures/" + name not in named:
            problems.append("docs/ARCHITECTURE.md, Tests, fuzzing, CI: the index of tests/fixtures/ "
                            "does not name %s" % name)


check_includes()
check_build_files()
check_index()
for p in problems:
    print("check-fixtures: " + p)
sys.exit(1 if problems else 0)
