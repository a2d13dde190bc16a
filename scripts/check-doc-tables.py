#!/usr/bin/env python3
"""Checks two things the documents say against the code:
- the README's table of TESSMATE_* variables (under "## Settings in the
  environment") against the table of platform/cfgsentinel/EnvSettings.cpp:
  the same names; for each, every program the code says reads it named in
  the row, the code's default among the row's values in parentheses, and a
  meaning that says what the code's says (its unit, ms or bytes, and most of
  its words);
- the logging section of docs/ARCHITECTURE.md against the logging categories
  the sources define (Q_LOGGING_CATEGORY): every category named there exists,
  and each category's default level is the one the section gives it (its
  table of the exceptions, else the common default).
Prints every difference; exit 1 on any."""
import re
import sys
from pathlib import Path

root = Path(__file__).resolve().parent.parent
SOURCES = ("app", "libs", "platform", "src", "statushost")
problems = []


def section(text, heading):
    """The lines under a heading, up to the next heading of its level or above."""
    level = heading.split(" ", 1)[0]
    lines = text.splitlines()
    try:
        start = lines.index(heading)
    except ValueError:
        return None
    out = []
    for line in lines[start + 1:]:
        m = re.match(r"^(#+) ", line)
        if m and len(m.group(1)) <= len(level):
            break
        out.append(line)
    return out


def literals(text):
    return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', text))


# ---- the environment table ----

def code_variables():
    text = (root / "platform/cfgsentinel/EnvSettings.cpp").read_text(encoding="utf-8")
    entry = re.compile(r'\{\s*"(TESSMATE_\w+)"\s*,\s*Kind::(\w+)\s*,\s*"([^"]*)"\s*,\s*([-\d.]+)\s*,'
                       r'((?:\s*"(?:[^"\\]|\\.)*")+)\s*,((?:\s*"(?:[^"\\]|\\.)*")+)\s*\}')
    found = {}
    for m in entry.finditer(text):
        found[m.group(1)] = {"kind": m.group(2), "fallback": m.group(3), "readBy": literals(m.group(5)),
                             "what": literals(m.group(6))}
    if not found:
        problems.append("EnvSettings.cpp: no entries found in its table")
    return found


def readme_rows():
    text = (root / "README.md").read_text(encoding="utf-8")
    lines = section(text, "## Settings in the environment")
    if lines is None:
        problems.append('README.md has no section "## Settings in the environment"')
        return {}
    rows = {}
    for line in lines:
        if not line.startswith("|"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 3:
            continue
        for name in re.findall(r"`(TESSMATE_[A-Z0-9_]+)`", cells[0]):
            rows[name] = {"readBy": cells[1], "what": cells[-1]}
    if not rows:
        problems.append("README.md: no table of TESSMATE_* variables under \"## Settings in the environment\"")
    return rows


STOP = {"which", "their", "there", "about", "after", "before", "other", "every", "never", "until", "where",
        "while", "these", "those", "being", "given", "least", "longest"}


def words(text):
    return {w for w in re.findall(r"[a-z]+", text.lower().replace("'s", "")) if len(w) >= 5 and w not in STOP}


def stem(word):
    for suffix in ("ing", "ed", "es", "s"):
        if word.endswith(suffix) and len(word) - len(suffix) >= 4:
            return word[: -len(suffix)]
    return word


def check_environment():
    code = code_variables()
    readme = readme_rows()
    for name in sorted(set(code) - set(readme)):
        problems.append("README.md's environment table lacks %s (EnvSettings.cpp declares it)" % name)
    for name in sorted(set(readme) - set(code)):
        problems.append("README.md's environment table lists %s, which EnvSettings.cpp does not declare" % name)
    for name in sorted(set(code) & set(readme)):
        v, row = code[name], readme[name]
        plain_by = row["readBy"].replace("`", "")
        for reader in [r.strip() for r in v["readBy"].split(",") if r.strip()]:
            if reader not in plain_by:
                problems.append("%s: the code says %s reads it; README.md's row says \"%s\"" % (name, reader,
                                                                                            row["readBy"]))
        what = row["what"]
        if not what:
            problems.append("%s: README.md's row says nothing of what it sets" % name)
            continue
        values = set()
        for inside in re.findall(r"\(([^()]*)\)", what):
            values.update(re.findall(r"`([^`]+)`", inside))
            values.update(re.findall(r"\b\d+(?:\.\d+)?\b", inside))
        if v["fallback"] and v["fallback"] not in values:
            problems.append("%s: the code's default is %s; README.md's row gives (%s)" % (name, v["fallback"],
                                                                                       ", ".join(sorted(values))))
        for unit, pattern in (("ms", r"\bms\b"), ("bytes", r"\bbytes\b")):
            if re.search(pattern, v["what"]) and not re.search(pattern, what):
                problems.append("%s: the code's meaning is in %s, README.md's row does not say so" % (name, unit))
        meant = {stem(w) for w in words(v["what"])}
        said = {stem(w) for w in words(what)}
        if meant and len(meant & said) * 2 < len(meant):
            problems.append("%s: README.md's row (\"%s\") does not say what the code's says (\"%s\")"
                            % (name, what, v["what"]))


# ---- the logging categories ----

LEVELS = {"QtDebugMsg": "debug", "QtInfoMsg": "info", "QtWarningMsg": "warning", "QtCriticalMsg": "critical"}


def code_categories():
    found = {}
    pattern = re.compile(r'Q_LOGGING_CATEGORY\s*\(\s*\w+\s*,\s*"([^"]+)"\s*(?:,\s*(\w+)\s*)?\)')
    for area in SOURCES:
        for path in sorted((root / area).rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            for m in pattern.finditer(path.read_text(encoding="utf-8", errors="replace")):
                # Without a level Qt enables every message of the category.
                found[m.group(1)] = (LEVELS.get(m.group(2), m.group(2)) if m.group(2) else "debug",
                                     path.relative_to(root).as_posix())
    return found


def level_of(cell):
    if re.search(r"\bevery level\b", cell):
        return "debug"
    m = re.search(r"\b(debug|info|warning|critical) and above\b", cell)
    return m.group(1) if m else None


def check_logging():
    text = (root / "docs/ARCHITECTURE.md").read_text(encoding="utf-8")
    lines = section(text, "## Logging")
    if lines is None:
        problems.append('docs/ARCHITECTURE.md has no section "## Logging"')
        return
    body = "\n".join(lines)
    prose = " ".join(l for l in lines if not l.startswith("|"))
    m = re.search(r"shows (debug|info|warning|critical) and above by default", prose)
    if not m:
        problems.append('docs/ARCHITECTURE.md, Logging: no "shows <level> and above by default"')
        return
    common = m.group(1)
    listed = {}
    for line in lines:
        row = re.match(r"^\|\s*`([\w.]+)`[^|]*\|([^|]*)\|", line)
        if row and row.group(1) != "category":
            level = level_of(row.group(2))
            if level is None:
                problems.append("docs/ARCHITECTURE.md, Logging: no level in the row of %s" % row.group(1))
            listed[row.group(1)] = level
    code = code_categories()
    for name in sorted(set(re.findall(r"`(tessmate\.[a-z]+)`", body)) - set(code)):
        problems.append("docs/ARCHITECTURE.md, Logging: names %s, which no source defines" % name)
    for name, (level, where) in sorted(code.items()):
        said = listed.get(name, common)
        if said != level:
            problems.append("%s (%s) shows %s and above by default; docs/ARCHITECTURE.md says %s"
                            % (name, where, level, said))


check_environment()
check_logging()
for p in problems:
    print("check-doc-tables: " + p)
sys.exit(1 if problems else 0)
