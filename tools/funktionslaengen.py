#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the longest functions of the C++ sources below the given folders
(the five longest in src by default), counted from the first line of the
signature to the closing brace, so that long ones are found before they
grow. A plain brace counter: comments, strings, character literals and
preprocessor lines are blanked first; a block counts as a function when the
text before its brace holds a parameter list (with qualifiers or an
initialiser list after it) and it is not nested in another function."""
import re
import sys
from pathlib import Path

KEIN_KOPF = re.compile(r"^\s*(class|struct|union|enum|namespace|extern)\b")
STEUERUNG = re.compile(r"\b(if|for|while|switch|catch|do|else)\s*(\(|$)")


def blank(text):
    # Keeps the newlines so line numbers stay right.
    muster = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                        re.S)
    text = muster.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)
    # Preprocessor lines (includes, pragmas) are no part of any signature.
    return re.sub(r"(?m)^[ \t]*#[^\n]*", lambda m: " " * len(m.group(0)), text)


def funktionen(pfad):
    text = blank(pfad.read_text(encoding="utf-8"))
    # Per open brace: ("f", start line) for a function, ("x", where the
    # signature began) for a brace inside an expression (a lambda in an
    # initialiser list), ("b", None) for any other block.
    stapel = []
    kopf_beginn = 0  # offset where the text before the next brace begins
    zeilen = pfad.read_text(encoding="utf-8").splitlines()
    for i, z in enumerate(text):
        if z not in ";{}":
            continue
        verschachtelt = any(art != "b" for art, _ in stapel)
        if z == "{":
            kopf = text[kopf_beginn:i]
            if not verschachtelt and kopf.count("(") > kopf.count(")"):
                stapel.append(("x", kopf_beginn))
                continue
            ist = (not verschachtelt and ")" in kopf and not kopf.rstrip().endswith("=")
                   and not KEIN_KOPF.search(kopf) and not STEUERUNG.search(kopf.strip()))
            if ist:
                erste = kopf_beginn + (len(kopf) - len(kopf.lstrip()))
                stapel.append(("f", text.count("\n", 0, erste) + 1))
            else:
                stapel.append(("b", None))
        elif z == "}" and stapel:
            art, wert = stapel.pop()
            if art == "x":
                kopf_beginn = wert  # the signature goes on after the lambda
                continue
            if art == "f":
                ende = text.count("\n", 0, i) + 1
                yield ende - wert + 1, f"{pfad}:{wert}", zeilen[wert - 1].strip()
        if not (z == ";" and any(art == "x" for art, _ in stapel)):
            kopf_beginn = i + 1


def main():
    # funktionslaengen.py [-n COUNT] [FOLDER...]; by default the five longest in src.
    args = sys.argv[1:]
    anzahl = 5
    if args[:1] == ["-n"]:
        anzahl, args = int(args[1]), args[2:]
    ordner = args or ["src"]
    alle = []
    for o in ordner:
        for p in sorted(Path(o).rglob("*")):
            if p.suffix in (".cpp", ".h"):
                alle.extend(funktionen(p))
    alle.sort(key=lambda f: -f[0])
    for laenge, wo, zeile in alle[:anzahl]:
        print(f"{laenge:4d}  {wo}  {zeile[:70]}")


if __name__ == "__main__":
    main()
