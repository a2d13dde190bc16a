#!/usr/bin/env python3
"""Lists user-visible texts of the main program and the plug-in that do not go
through tr(): string literals handed to the widgets' text setters, the
captioned widgets' constructors and the message boxes, and literals glued with
'+' to a translated text or a number.

A literal is a text when it still holds a letter (any script) once format
placeholders (%1, %L1, %n, a progress bar's %p %v %m), escapes, HTML tags and entities are taken out:
"RPM", "ms", "V" and "x" are texts; "%1", " / ", "-" and "" are not.
Literals inside tr(), QCoreApplication::translate(), QT_TR_NOOP() and
QT_TRANSLATE_NOOP() are translated; a literal handed to some other call inside
the argument (a settings key, a lookup) or compared with == / != is not shown
as it stands and is left alone. A statement building a style sheet (one of its
literals holds a brace or reads ";name:") glues no texts.

A reason is a text too: a literal of words handed on as the account of a
failure, through an out-parameter (*why = "..."), to an error setter, a
failing return or an exception (setError(error, "..."), fail("..."),
refuse("..."), SomeException(..., "...")). Callers put it into the message
the user reads ("The file cannot be used: %1"), so it is translated where it
is made.

Deliberate exceptions live in scripts/tr-exceptions.txt. Prints every finding
and every exception that no longer matches anything; exit 1 on any."""
import fnmatch
import re
import sys
from pathlib import Path

root = Path(__file__).resolve().parent.parent
AREAS = ["app", "libs/controls", "libs/monitorhub", "libs/screencanvas", "libs/chromaplot",
         "platform/edgelessdialog", "platform/faultreporter", "platform/kvwidgets",
         "platform/statusutils", "src/libs/k-relay"]
EXCEPTIONS = root / "scripts/tr-exceptions.txt"

TRANSLATORS = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3",
               "QT_TR_N_NOOP", "QT_TRANSLATE_N_NOOP", "qtTrId"}
# Calls that only turn a literal into a string: what they hold is shown as written.
WRAPPERS = {"QStringLiteral", "QLatin1String", "QLatin1Literal", "QString", "fromUtf8",
            "fromLatin1", "fromLocal8Bit", "QStringList", "arg", "u8"}
# Setter name -> which top-level arguments hold texts (None: all of them).
SETTERS = {name: None for name in (
    "setText", "setWindowTitle", "setToolTip", "setStatusTip", "setWhatsThis",
    "setPlaceholderText", "setTitle", "setHeaderLabels", "setHorizontalHeaderLabels",
    "setVerticalHeaderLabels", "setSuffix", "setPrefix", "setSpecialValueText",
    "setInformativeText", "setDetailedText", "showMessage", "setTabText", "setTabToolTip",
    "addItems", "insertItems", "setItemText", "setLabelText", "setWindowIconText",
    "setButtonText", "setCancelButtonText", "setOkButtonText", "setFormat")}
SETTERS.update({"addItem": "item", "insertItem": "item", "addTab": "tab", "insertTab": "tab"})
WIDGETS = ("QLabel", "QPushButton", "QCheckBox", "QRadioButton", "QGroupBox", "QAction",
           "QToolButton", "QMessageBox")
BOX_STATICS = ("information", "warning", "critical", "question", "about")
# The widget kit's own message boxes: CustomMegBox::informationMessageBox(parent, title, text, ...).
KIT_BOXES = r"\bCustomMegBox\s*::\s*(\w+MessageBox)\s*\("

TOKEN = re.compile(r'''(?P<comment>//[^\n]*|/\*.*?\*/)|(?P<raw>R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")'''
                   r'''|(?P<str>"(?:\\.|[^"\\\n])*")|(?P<chr>'(?:\\.|[^'\\\n])+')''', re.S)
NOT_WORDS = re.compile(r"%L?\d+|%[npvm]|<[^<>]*>|&[A-Za-z]+;|&#\d+;")
ESCAPE = re.compile(r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|x[0-9A-Fa-f]{1,2}|[0-7]{1,3}|.)")
STYLE = re.compile(r"[{}]|;\s*[a-z-]+\s*:|^\s*[a-z-]+\s*:\s*$")
LETTER = re.compile(r"[^\W\d_]")
# Two words: a reason, not a name, a key or a unit.
PROSE = re.compile(r"[^\W\d_]+[\s,;:'-]+[^\W\d_]+")
REASON_CALL = re.compile(r"\b(set\w*Error|fail\w*|refuse\w*|\w*Exception)\s*\(")
OUT_PARAM = re.compile(r"(?<![\w)\]*])\s*\*\s*(\w+)\s*=(?!=)")


def strip_comments(text):
    """Comments become blanks (newlines kept); strings and characters stay."""
    def blank(m):
        return re.sub(r"[^\n]", " ", m.group(0)) if m.group("comment") else m.group(0)
    return TOKEN.sub(blank, text)


def literals(code):
    """(start, end, text) of every string literal of code (comments already stripped);
    adjacent literals ("a" "b") read as one."""
    last = None
    for m in TOKEN.finditer(code):
        if m.group("str"):
            text = m.group("str")[1:-1]
        elif m.group("raw"):
            inner = m.group("raw")
            text = inner[inner.index("(") + 1: inner.rindex(")")]
        else:
            continue
        if last and not code[last[1]:m.start()].strip():
            last = (last[0], m.end(), last[2] + text)
            continue
        if last:
            yield last
        last = (m.start(), m.end(), text)
    if last:
        yield last


def mask(code):
    """The code with every literal's inside blanked, for finding names of calls."""
    def blank(m):
        t = m.group(0)
        return t[0] + re.sub(r"[^\n]", " ", t[1:-1]) + t[-1]
    return TOKEN.sub(blank, code)


def unescape(literal):
    def char(m):
        e = m.group(1)
        if e[0] in "uUx":
            return chr(int(e[1:], 16))
        return chr(int(e, 8)) if e[0].isdigit() else " "
    return ESCAPE.sub(char, literal)


def is_text(literal):
    return bool(LETTER.search(NOT_WORDS.sub(" ", unescape(literal))))


def closing(code, open_at):
    """Index just past the bracket matching code[open_at], skipping literals."""
    depth = 0
    i = open_at
    while i < len(code):
        c = code[i]
        if c in "\"'":
            m = TOKEN.match(code, i)
            if m:
                i = m.end()
                continue
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(code)


def split_args(code, start, end):
    """(start, end) of each top-level argument between start and end."""
    args, depth, begin, i = [], 0, start, start
    while i < end:
        c = code[i]
        if c in "\"'":
            m = TOKEN.match(code, i)
            if m:
                i = m.end()
                continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            args.append((begin, i))
            begin = i + 1
        i += 1
    args.append((begin, end))
    return args


WRAPPER_OPEN = re.compile(r"\b(QStringLiteral|QLatin1String|QString)\s*\(\s*$")
CALL = re.compile(r"(\w+)\s*(?:<[^<>()]*>)?\s*\($")


def shown_literals(code, masked, start, end):
    """Literals of code[start:end] shown as written: outside translating calls, and
    outside any other call than a plain wrapper."""
    stack = []  # one entry per open bracket: the name of the call it opens, or ""
    found = []
    spans = {s: (e, t) for s, e, t in literals(code[start:end])}
    i = start
    while i < end:
        if i - start in spans:
            e, t = spans[i - start]
            before = WRAPPER_OPEN.sub("", code[max(start, i - 60):i]).rstrip()
            after = code[start + e:end].lstrip()
            if WRAPPER_OPEN.search(code[max(start, i - 60):i]):
                after = after[1:].lstrip() if after.startswith(")") else after
            compared = before.endswith(("==", "!=")) or after.startswith(("==", "!="))
            if not compared and all(name in WRAPPERS or name == "" for name in stack):
                found.append((i, t))
            i = start + e
            continue
        c = code[i]
        if c == "'":
            m = TOKEN.match(code, i)
            if m:
                i = m.end()
                continue
        if c == "(":
            m = CALL.search(masked, max(start, i - 80), i + 1)
            name = m.group(1) if m else ""
            if name in TRANSLATORS:
                i = closing(code, i)
                continue
            stack.append(name)
        elif c in "[{":
            stack.append("")
        elif c in ")]}":
            if stack:
                stack.pop()
        i += 1
    return found


def text_args(kind, name, code, args):
    """The arguments of a call that hold its texts."""
    def icon(a):
        return re.search(r"\bicon\b|QIcon|Icon\(|pixmap", code[a[0]:a[1]], re.I)
    if kind == "item":  # addItem(text, data) / addItem(icon, text, data) / insertItem(i, ...)
        rest = args[1:] if name == "insertItem" else args
        if rest and icon(rest[0]):
            rest = rest[1:]
        return rest[:1]
    if kind == "tab":  # addTab(page, text) / addTab(page, icon, text) / insertTab(i, page, ...)
        rest = args[2:] if name == "insertTab" else args[1:]
        if rest and icon(rest[0]) and len(rest) > 1:
            rest = rest[1:]
        return rest[:1]
    return args


def scan(code):
    """(offset, what, literal) of every untranslated text of one source file."""
    found = []
    masked = mask(code)

    def check(what, open_at, select=None):
        end = closing(code, open_at)
        args = split_args(code, open_at + 1, end - 1)
        chosen = text_args(select, what, code, args) if select else args
        for a, b in chosen:
            for at, text in shown_literals(code, masked, a, b):
                if is_text(text):
                    found.append((at, what, text))

    for m in re.finditer(r"\b(\w+)\s*\(", masked):
        if m.group(1) in SETTERS:
            check(m.group(1), m.end() - 1, SETTERS[m.group(1)])
    widget = "|".join(WIDGETS)
    for m in re.finditer(r"\b(%s)\b(?:\s+\w+)?\s*\(" % widget, masked):
        check(m.group(1), m.end() - 1)
    for m in re.finditer(r"\bQMessageBox\s*::\s*(%s)\s*\(" % "|".join(BOX_STATICS), masked):
        check("QMessageBox::" + m.group(1), m.end() - 1)
    for m in re.finditer(KIT_BOXES, masked):
        check("CustomMegBox::" + m.group(1), m.end() - 1)

    # Reasons: handed to an error setter, a failing call or an exception, or
    # written through an out-parameter.
    def reasons(what, start, end):
        if any(STYLE.search(text) for _, text in shown_literals(code, masked, start, end)):
            return
        for at, text in shown_literals(code, masked, start, end):
            plain = NOT_WORDS.sub(" ", unescape(text))
            if is_text(text) and PROSE.search(plain):
                found.append((at, what, text))

    for m in REASON_CALL.finditer(masked):
        end = closing(code, m.end() - 1)
        reasons("reason " + m.group(1), m.end(), end - 1)
    for m in OUT_PARAM.finditer(masked):
        end = masked.find(";", m.end())
        reasons("reason *" + m.group(1), m.end(), end if end >= 0 else len(code))

    # A literal glued with '+' to a translated text or a number.
    for stmt in re.finditer(r"[^;{}]+", masked):
        s = stmt.group(0)  # masked: braces and semicolons inside literals do not split
        if not re.search(r"\b(tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP)\s*\(|\bQString::number\s*\(", s):
            continue
        shown = shown_literals(code, masked, stmt.start(), stmt.end())
        if any(STYLE.search(text) for _, text in shown):
            continue  # a style sheet
        for at, text in shown:
            before = WRAPPER_OPEN.sub("", code[stmt.start():at]).rstrip()
            after = code[closing_literal(code, at):stmt.end()].lstrip()
            glued = before.endswith("+") and not before.endswith("++") or after.startswith("+") and not after.startswith("++")
            if glued and is_text(text):
                found.append((at, "glued", text))
    # The literal of a wrapper like QStringLiteral("x") reads as the call's start.
    seen, unique = set(), []
    for item in sorted(found):
        if item[0] not in seen:
            seen.add(item[0])
            unique.append(item)
    return unique


def closing_literal(code, at):
    """Index just past the literal at code[at], with the literals right after it."""
    end = at
    while True:
        m = TOKEN.match(code, end)
        if not m or not (m.group("str") or m.group("raw")):
            break
        end = m.end()
        following = re.match(r"\s*(?=\"|R\")", code[end:])
        if not following:
            break
        end += following.end()
    # Past the wrapper's closing bracket: QStringLiteral("x") + ...
    if code[end:end + 1] == ")" and WRAPPER_OPEN.search(code[max(0, at - 40):at]):
        return end + 1
    return end


def read_exceptions():
    rules = []
    problems = []
    for number, line in enumerate(EXCEPTIONS.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        pattern_part, sep, reason = line.rpartition(" # ")
        path, colon, pattern = pattern_part.partition(":")
        # The pattern is kept as written: a leading or trailing blank may belong to the literal.
        if not sep or not colon or not reason.strip() or not pattern:
            problems.append("%s:%d: want 'path:pattern # reason'" % (EXCEPTIONS.name, number))
            continue
        try:
            rules.append([path.strip(), re.compile(pattern), number, 0])
        except re.error as e:
            problems.append("%s:%d: bad pattern: %s" % (EXCEPTIONS.name, number, e))
    return rules, problems


def main():
    rules, problems = read_exceptions()
    findings = []
    for area in AREAS:
        for path in sorted((root / area).rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            rel = path.relative_to(root).as_posix()
            code = strip_comments(path.read_text(encoding="utf-8", errors="replace"))
            for at, what, text in scan(code):
                excused = False
                for rule in rules:
                    if fnmatch.fnmatch(rel, rule[0]) and rule[1].fullmatch(text):
                        rule[3] += 1
                        excused = True
                        break
                if not excused:
                    findings.append('%s:%d: %s: "%s"' % (rel, code.count("\n", 0, at) + 1, what, text))
    for path, pattern, number, used in rules:
        if not used:
            problems.append("%s:%d: exception matches nothing: %s:%s" % (EXCEPTIONS.name, number, path, pattern.pattern))
    for line in findings + problems:
        print("check-tr: " + line)
    if findings:
        print("check-tr: %d text(s) outside tr()" % len(findings))
    return 1 if findings or problems else 0


if __name__ == "__main__":
    sys.exit(main())
