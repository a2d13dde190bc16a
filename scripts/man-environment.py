#!/usr/bin/env python3
"""Prints the ENVIRONMENT entries of a manual page, in roff, from the table of
settings the programs read (platform/cfgsentinel/EnvSettings.cpp), the same
table the README's is checked against.
  scripts/man-environment.py [EnvSettings.cpp]"""
import re
import sys
from pathlib import Path

root = Path(__file__).resolve().parent.parent
source = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "platform/cfgsentinel/EnvSettings.cpp"
entry = re.compile(r'\{\s*"(TESSMATE_\w+)"\s*,\s*Kind::(\w+)\s*,\s*"([^"]*)"\s*,\s*([-\d.]+)\s*,'
                   r'((?:\s*"(?:[^"\\]|\\.)*")+)\s*,((?:\s*"(?:[^"\\]|\\.)*")+)\s*\}')


def literals(text):
    return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', text))


def roff(text):
    return text.replace("\\", "\\\\").replace("-", "\\-")


found = list(entry.finditer(source.read_text(encoding="utf-8")))
if not found:
    sys.exit(f"{source}: no settings found")
for m in found:
    name, fallback, read_by, what = m.group(1), m.group(3), literals(m.group(5)), literals(m.group(6))
    default = f" (default {fallback})" if fallback else ""
    print(".TP")
    print(f".B {name}")
    print(roff(f"{what[0].upper()}{what[1:]}{default}; read by {read_by}."))
