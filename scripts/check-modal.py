#!/usr/bin/env python3
"""Checks that the programs ask modal questions only through ModalSeam
(libs/controls/ModalSeam): no other source in app/, libs/, platform/, src/
or statushost/ runs a dialog's own modal loop (exec() on anything but an
application, an event loop or a thread) or one of the toolkit's static
questions (QMessageBox::information and the like, QFileDialog::get*,
QColorDialog::getColor, QFontDialog::getFont, QInputDialog::get*), except
the files named in scripts/modal-allowed.txt, each with its reason. Such a
question would block a test offscreen for ever, since no answerer reaches
it. An entry that names a file without such a question is stale and fails
too. Prints every finding; exit 1 on any."""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
check_writers = __import__("check-writers")

SEAM = {"libs/controls/ModalSeam.cpp", "libs/controls/ModalSeam.h"}

STATIC_QUESTION = re.compile(
    r"\b(?:QMessageBox::(?:information|warning|critical|question|about|aboutQt)"
    r"|QFileDialog::get\w+|QColorDialog::getColor|QFontDialog::getFont|QInputDialog::get\w+)\s*\(")
# exec() without arguments: a menu or a drag is run with a position or the
# actions it offers.
MEMBER_EXEC = re.compile(r"(\w+)\s*(?:\.|->)\s*exec\s*\(\s*\)")
OWN_EXEC = re.compile(r"(?<![\w.>:])exec\s*\(\s*\)|\bQDialog::exec\s*\(")
# Receivers whose exec() is no question.
LOOPS = re.compile(r"\b(?:Q\w*Application|QtSingleApplication|QEventLoop|QThread|QMenu|QDrag)\b")


def questions(text):
    """(line, what) of each modal question run outside the seam."""
    # Most files name none of them: their comments need not be taken out.
    if not STATIC_QUESTION.search(text) and "exec" not in text:
        return []
    code = check_writers.strip_comments(text)
    found = []

    def line_of(pos):
        return code.count("\n", 0, pos) + 1

    for m in STATIC_QUESTION.finditer(code):
        found.append((line_of(m.start()), m.group(0).rstrip("( ")))
    for m in MEMBER_EXEC.finditer(code):
        receiver = m.group(1)
        declared = re.search(r"([\w:<>]+)\s*[*&]?\s*\b" + re.escape(receiver) + r"\b\s*[;({=,)]", code)
        if declared and LOOPS.search(declared.group(1)):
            continue
        found.append((line_of(m.start()), "%s.exec()" % receiver))
    for m in OWN_EXEC.finditer(code):
        found.append((line_of(m.start()), "exec()"))
    return found


def main():
    return check_writers.check_tree("check-modal", "scripts/modal-allowed.txt", SEAM,
                                    lambda rel, text: questions(text),
                                    "%s:%d: a modal question outside ModalSeam: %s",
                                    "%s: %s asks no question (or does not exist): drop its entry")


if __name__ == "__main__":
    sys.exit(main())
