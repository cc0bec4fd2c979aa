#!/usr/bin/env python3
"""Checks that the battle modes' and sub-modes' names are written only in their tables (state/玩法模式.h): the
code compares the typed mode, so a misspelt mode does not compile. (That no folder includes one
above it, or a library its CMake file does not declare, is a rule of the build itself:
cmake/check_includes.py, run before each library compiles.)

    check_layers.py ROOT
"""
import os
import re
import sys

MODE_TABLE = os.path.join("state", "玩法模式.h")
# Where the game's own code lives (the tests write mode names as the launcher's input).
PRODUCT = ["app", "engine", "state", "fighter", "control", "battle", "summon", "roster", "bench"]


def sources(root, folder):
    for dirpath, _, files in os.walk(os.path.join(root, folder)):
        for f in sorted(files):
            if f.endswith((".h", ".hh", ".hpp", ".inl", ".ipp", ".cpp", ".cc")):
                yield os.path.join(dirpath, f)


def without_comments(line):
    """The line up to a // that stands outside a string."""
    quoted = False
    for i, c in enumerate(line):
        if c == '"' and (i == 0 or line[i - 1] != "\\"):
            quoted = not quoted
        elif not quoted and line.startswith("//", i):
            return line[:i]
    return line


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = os.path.abspath(sys.argv[1])
    problems = []
    with open(os.path.join(root, MODE_TABLE), encoding="utf-8") as f:
        modes = re.findall(r'\{玩法(?:细分)?::\w+, "([^"]+)"\}', f.read())
    if len(modes) < 2:
        problems.append("%s: no mode table found" % MODE_TABLE)
    literal = re.compile('"(%s)"' % "|".join(re.escape(m) for m in modes))
    for folder in PRODUCT:
        for path in sources(root, folder):
            name = os.path.relpath(path, root)
            if name == MODE_TABLE:
                continue
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = literal.search(without_comments(line))
                    if m:
                        problems.append("%s:%d: the mode name %s outside %s"
                                        % (name, number, m.group(0), MODE_TABLE))
    for p in problems:
        print(p)
    print("check_layers: %d mode names, %d problems" % (len(modes), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
