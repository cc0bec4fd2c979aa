#!/usr/bin/env python3
"""Checks that the code keeps the house's direction (docs/ARCHITECTURE.md):

- no file of engine/, state/, fighter/, control/, battle/ or summon/ includes a folder above its
  own (engine/ -> state/ -> fighter/ -> control/ -> battle/ -> summon/ -> roster/ -> app/);
- every folder another folder's files include is among the libraries that folder's CMake file
  declares, directly or through them (cmake/Library.cmake DEPS), so the build says what each uses;
- the battle modes' names are written only in their table (state/玩法模式.h): the code compares
  the typed mode, so a misspelt mode does not compile.

    check_layers.py ROOT
"""
import os
import re
import sys

ORDER = ["engine", "state", "fighter", "control", "battle", "summon", "roster", "app"]
CHECKED = ORDER[:6]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/', re.M)
LIBRARY = re.compile(r"inkstorm_library\(\s*(\w+)[^)]*?DEPS\s+([^)]*)\)", re.S)
MODE_TABLE = os.path.join("state", "玩法模式.h")
# Where the game's own code lives (the tests write mode names as the launcher's input).
PRODUCT = ["app", "engine", "state", "fighter", "control", "battle", "summon", "roster", "bench"]


def sources(root, folder):
    for dirpath, _, files in os.walk(os.path.join(root, folder)):
        for f in sorted(files):
            if f.endswith((".h", ".cpp")):
                yield os.path.join(dirpath, f)


def declared_deps(root):
    """The libraries each checked folder's library declares, by folder name."""
    deps = {}
    for folder in CHECKED:
        with open(os.path.join(root, folder, "CMakeLists.txt"), encoding="utf-8") as f:
            m = LIBRARY.search(f.read())
        deps[folder] = set(m.group(2).split()) if m else set()
    return deps


def closure(deps, folder):
    seen, todo = set(), [folder]
    while todo:
        for d in deps.get(todo.pop(), ()):
            if d not in seen:
                seen.add(d)
                todo.append(d)
    return seen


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
    deps = declared_deps(root)
    for folder in CHECKED:
        rank = ORDER.index(folder)
        reach = closure(deps, folder)
        for path in sources(root, folder):
            with open(path, encoding="utf-8") as f:
                text = f.read()
            name = os.path.relpath(path, root)
            for target in sorted(set(INCLUDE.findall(text))):
                if target not in ORDER or target == folder:
                    continue
                if ORDER.index(target) > rank:
                    problems.append("%s includes %s/, a folder above %s/" % (name, target, folder))
                elif target not in reach:
                    problems.append("%s includes %s/, which %s/CMakeLists.txt does not declare"
                                    % (name, target, folder))

    with open(os.path.join(root, MODE_TABLE), encoding="utf-8") as f:
        modes = re.findall(r'\{玩法::\w+, "([^"]+)"\}', f.read())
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
    print("check_layers: %d folders, %d mode names, %d problems" % (len(CHECKED), len(modes), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
