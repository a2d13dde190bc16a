#!/usr/bin/env python3
"""Checks that the programs write files only through SafeFile
(libs/serializer/SafeFile): no other source in app/, libs/, platform/, src/
or statushost/ opens a file for writing (QFile::open with WriteOnly,
ReadWrite or Append, QSaveFile, fopen with "w", "a" or "+", an ofstream or
fstream, ::open with O_WRONLY, O_RDWR or O_CREAT), except the files named
in scripts/writers-allowed.txt, each with its reason. An entry that names a
file without such a writer is stale and fails too. Prints every finding;
exit 1 on any."""
import re
import sys
from pathlib import Path

root = Path(__file__).resolve().parent.parent
AREAS = ("app", "libs", "platform", "src", "statushost")
SAFEFILE = {"libs/serializer/SafeFile.cpp", "libs/serializer/SafeFile.h"}
SUFFIXES = {".cpp", ".cc", ".cxx", ".c", ".h", ".hpp"}


def strip_comments(text):
    """The code without its comments (string literals kept, line breaks
    kept so that line numbers stay)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def call_arguments(code, start):
    """The text between the parenthesis at start and its match."""
    depth = 0
    for j in range(start, min(len(code), start + 2000)):
        if code[j] == "(":
            depth += 1
        elif code[j] == ")":
            depth -= 1
            if depth == 0:
                return code[start + 1:j]
    return code[start + 1:start + 2000]


OPEN_CALL = re.compile(r"(\w+)\s*(?:\.|->)\s*open\s*\(")
POSIX_OPEN = re.compile(r"(?<![\w.>])(?:::)?open(?:at)?\s*\(")
FOPEN = re.compile(r"\bfopen\s*\(")
STREAM = re.compile(r"\b(?:std::)?(?:w?ofstream|w?fstream)\b")
SAVEFILE = re.compile(r"\bQSaveFile\b")
QT_WRITE_MODE = re.compile(r"\b(?:QIODevice|QFile|QFileDevice)::(?:WriteOnly|ReadWrite|Append)\b")
POSIX_WRITE_FLAG = re.compile(r"\bO_(?:WRONLY|RDWR|CREAT)\b")
FOPEN_WRITE_MODE = re.compile(r'"[rwa]b?\+?b?"')
# Receivers of an open() that are no file.
IN_MEMORY = re.compile(r"\b(?:QBuffer|QuaZipFile|QLocalSocket|QTcpSocket|QProcess|QSerialPort)\b")


def writers(path, text):
    """(line, what) of each file opened for writing."""
    code = strip_comments(text)
    found = []

    def line_of(pos):
        return code.count("\n", 0, pos) + 1

    for m in OPEN_CALL.finditer(code):
        args = call_arguments(code, m.end() - 1)
        if not QT_WRITE_MODE.search(args):
            continue
        receiver = m.group(1)
        declared = re.search(r"([\w:<>]+)\s*[*&]?\s*\b" + re.escape(receiver) + r"\b\s*[;({=]", code)
        if declared and IN_MEMORY.search(declared.group(1)):
            continue
        found.append((line_of(m.start()), "%s.open(%s)" % (receiver, " ".join(args.split()))))
    for m in POSIX_OPEN.finditer(code):
        args = call_arguments(code, m.end() - 1)
        if POSIX_WRITE_FLAG.search(args):
            found.append((line_of(m.start()), "open(%s)" % " ".join(args.split())))
    for m in FOPEN.finditer(code):
        args = call_arguments(code, m.end() - 1)
        mode = FOPEN_WRITE_MODE.findall(args)
        if mode and any(c in mode[-1] for c in "wa+"):
            found.append((line_of(m.start()), "fopen(%s)" % " ".join(args.split())))
    for m in STREAM.finditer(code):
        found.append((line_of(m.start()), m.group(0)))
    for m in SAVEFILE.finditer(code):
        found.append((line_of(m.start()), "QSaveFile"))
    return found


def allowed_list(listing):
    entries = {}
    problems = []
    for number, line in enumerate((root / listing).read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        name, _, reason = line.partition(":")
        if not reason.strip():
            problems.append("%s:%d: %s has no reason" % (listing, number, name.strip()))
        entries[name.strip()] = reason.strip()
    return entries, problems


def check_tree(name, listing, exempt, find, finding, stale):
    """Every source of AREAS but the exempt ones through find(rel, text),
    which gives (line, what) of each finding; a file named in the listing
    may have findings, and one named there without any is stale. Prints
    each problem as finding or stale says; exit code 1 on any."""
    allowed, problems = allowed_list(listing)
    seen = set()
    for area in AREAS:
        for path in sorted((root / area).rglob("*")):
            if path.suffix not in SUFFIXES or not path.is_file():
                continue
            rel = path.relative_to(root).as_posix()
            if rel in exempt:
                continue
            found = find(rel, path.read_text(encoding="utf-8", errors="replace"))
            if not found:
                continue
            if rel in allowed:
                seen.add(rel)
                continue
            for line, what in found:
                problems.append(finding % (rel, line, what))
    for rel in sorted(set(allowed) - seen):
        problems.append(stale % (listing, rel))
    for p in problems:
        print("%s: %s" % (name, p))
    return 1 if problems else 0


def main():
    return check_tree("check-writers", "scripts/writers-allowed.txt", SAFEFILE, writers,
                      "%s:%d: opens a file for writing outside SafeFile: %s",
                      "%s: %s holds no writer (or does not exist): drop its entry")


if __name__ == "__main__":
    sys.exit(main())
