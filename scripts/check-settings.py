#!/usr/bin/env python3
"""Checks that the programs keep their settings only through the declared
settings of platform/cfgsentinel: no source outside that folder builds a
QSettings (a variable, a temporary or new QSettings) or edits an INI file
through SafeFile::readSettings / writeSettings, and no source reads a
TESSMATE_* environment variable (qgetenv, qEnvironmentVariable*, getenv,
secure_getenv, QProcessEnvironment's value(), with the name as a literal or
as a constant of the same file) but platform/cfgsentinel/EnvSettings.cpp.
The exceptions are named in scripts/settings-allowed.txt ("path: reason"; a
path ending in "/" names a folder), each with its reason; an entry that
matches no finding is stale and fails too. Prints every finding; exit 1 on
any."""
import re
import sys
from pathlib import Path

root = Path(__file__).resolve().parent.parent
AREAS = ("app", "libs", "platform", "src", "statushost", "fuzz", "bench", "tests")
DECLARED = "platform/cfgsentinel/"
ENV_TABLE = "platform/cfgsentinel/EnvSettings.cpp"
SUFFIXES = {".cpp", ".cc", ".cxx", ".c", ".h", ".hpp"}

sys.path.insert(0, str(Path(__file__).resolve().parent))
check_writers = __import__("check-writers")
strip_comments = check_writers.strip_comments
call_arguments = check_writers.call_arguments

# A QSettings object: "QSettings name(...)", "QSettings name;", "QSettings name{",
# "QSettings()", "new QSettings(...)"; not a reference, pointer or a static call.
SETTINGS_OBJECT = re.compile(r"\bQSettings\s+(?:\w+\s*[({;=]|\w+\s*$)|\bQSettings\s*[({]|\bnew\s+QSettings\b", re.M)
SAFEFILE_INI = re.compile(r"\bSafeFile::(?:readSettings|writeSettings)\s*\(")
ENV_READ = re.compile(r"\b(?:qEnvironmentVariable\w*|qgetenv|getenv|secure_getenv)\s*\(")
PROCESS_ENV = re.compile(r"(?:systemEnvironment\s*\(\s*\)|processEnvironment\s*\(\s*\))\s*\.\s*value\s*\(")
TESSMATE_LITERAL = re.compile(r'"TESSMATE_[A-Z0-9_]*"')


def tessmate_constants(code):
    """The names this file gives a "TESSMATE_..." literal."""
    names = set()
    for m in re.finditer(r"\b(\w+)\s*(?:\[\s*\])?\s*(?:=|\{|\()\s*(?:\w+\s*\(\s*)?\"TESSMATE_", code):
        names.add(m.group(1))
    return names


def findings(rel, text):
    code = strip_comments(text)
    found = []

    def line_of(pos):
        return code.count("\n", 0, pos) + 1

    if not rel.startswith(DECLARED):
        for m in SETTINGS_OBJECT.finditer(code):
            found.append((line_of(m.start()), "builds a QSettings: %s" % " ".join(m.group(0).split())))
        for m in SAFEFILE_INI.finditer(code):
            found.append((line_of(m.start()), "edits an INI file itself: %s" % m.group(0).rstrip("( ")))
    if rel != ENV_TABLE:
        constants = tessmate_constants(code)
        for pattern in (ENV_READ, PROCESS_ENV):
            for m in pattern.finditer(code):
                args = call_arguments(code, m.end() - 1)
                named = TESSMATE_LITERAL.search(args)
                via = [c for c in constants if re.search(r"\b%s\b" % re.escape(c), args)]
                if named or via:
                    what = named.group(0) if named else via[0]
                    found.append((line_of(m.start()), "reads %s past EnvSettings" % what))
    return found


def allowed_list():
    entries = {}
    problems = []
    listing = root / "scripts/settings-allowed.txt"
    for number, line in enumerate(listing.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        name, _, reason = line.partition(": ")
        if not reason.strip():
            problems.append("scripts/settings-allowed.txt:%d: %s has no reason" % (number, name.strip()))
        entries[name.strip()] = reason.strip()
    return entries, problems


def entry_of(rel, allowed):
    for name in allowed:
        if rel == name or (name.endswith("/") and rel.startswith(name)):
            return name
    return None


def main():
    allowed, problems = allowed_list()
    seen = set()
    for area in AREAS:
        for path in sorted((root / area).rglob("*")):
            if path.suffix not in SUFFIXES or not path.is_file():
                continue
            rel = path.relative_to(root).as_posix()
            found = findings(rel, path.read_text(encoding="utf-8", errors="replace"))
            if not found:
                continue
            entry = entry_of(rel, allowed)
            if entry:
                seen.add(entry)
                continue
            for line, what in found:
                problems.append("%s:%d: %s (declare it in platform/cfgsentinel)" % (rel, line, what))
    for name in sorted(set(allowed) - seen):
        problems.append("scripts/settings-allowed.txt: %s holds no such site (or does not exist): drop its entry"
                        % name)
    for p in problems:
        print("check-settings: " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
