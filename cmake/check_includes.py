#!/usr/bin/env python3
"""The build's include rule (docs/ARCHITECTURE.md): run before a library compiles, it reads every
source of the library's folder and fails on an include the library may not make, naming the file,
the line, the include and the rule. A library may include its own folder and the folders of the
libraries its CMake file declares (directly or through them); a folder of the house's chain
(engine/ -> state/ -> fighter/ -> control/ -> battle/ -> summon/ -> roster/ -> app/) never
includes one above it. engine/headless/, engine/sdl/ and engine/pack/ are libraries of their own:
only a library that declares one of them includes it. So is each fighter's folder,
roster/<group>/<Fighter>/, and roster/placeholder/: a fighter includes another fighter's headers
only when its library declares that fighter's; the headers shared by the roster (roster/*.h, a
group's roster/<group>/*.h) are included by every library that reaches the roster. An outside
library's header (SDL, libpng, yaml-cpp, nlohmann-json) is included only where that library is
declared. Every include form is read: "folder/..." and <folder/...>, a path relative to the file
("../folder/..."), any extension.

    check_includes.py --root ROOT --folder FOLDER --declared CMAKEFILE --stamp STAMP
                      [--reach FOLDER...] [--uses LIBRARY...] --sources FILE...

FOLDER is the library's own folder, e.g. fighter, engine/sdl or roster/village/Olvren;
--reach names the folders of the libraries it declares, --uses the outside libraries. On success
the stamp file is written, so the build runs the check again only when a source changes.
"""
import argparse
import os
import re
import sys

ORDER = ["engine", "state", "fighter", "control", "battle", "summon", "roster", "app"]
# Libraries of their own inside engine/: each is a folder as far as this rule goes.
OWN_LIBRARIES = ["engine/headless", "engine/sdl", "engine/pack"]
# The roster's libraries outside its groups; every roster/<group>/<Fighter>/ is one too.
ROSTER_OWN_LIBRARIES = ["roster/placeholder"]
# What the headers the roster shares (directly in roster/ or in a group's folder) count as.
ROSTER_SHARED = "roster"
CHAIN = " -> ".join(f + "/" for f in ORDER)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)
# An outside library's headers and the library (a part of its CMake target's name) that gives them.
OUTSIDE = [
    (re.compile(r"SDL2?(/|_[a-z]+\.h$|\.h$)"), "SDL2"),
    (re.compile(r"png\.h$"), "PNG"),
    (re.compile(r"yaml-cpp/"), "yaml-cpp"),
    (re.compile(r"nlohmann/"), "nlohmann_json"),
    (re.compile(r"(gtest|gmock)/"), "GTest"),
    (re.compile(r"benchmark/"), "benchmark"),
]


def folder_of(relpath):
    """The folder (as this rule counts folders) a path under the root belongs to, or None."""
    parts = relpath.split("/")
    if len(parts) >= 2 and "/".join(parts[:2]) in OWN_LIBRARIES:
        return "/".join(parts[:2])
    if parts[0] == "roster" and len(parts) >= 2:
        if len(parts) >= 3 and "/".join(parts[:2]) in ROSTER_OWN_LIBRARIES:
            return "/".join(parts[:2])
        if len(parts) >= 4:
            return "/".join(parts[:3])
        return ROSTER_SHARED
    return parts[0] if len(parts) >= 2 and parts[0] in ORDER else None


def rank(folder):
    return ORDER.index(folder.split("/")[0])


def resolve(root, source, form, name):
    """The include as a path relative to the root, or None when it is not under the root."""
    candidates = []
    if form == '"':
        candidates.append(os.path.join(os.path.dirname(source), name))
    candidates.append(os.path.join(root, name))
    for c in candidates:
        if os.path.exists(c):
            return os.path.relpath(os.path.normpath(c), root)
    # A file that does not exist yet: read the path as written (the compiler names it then).
    written = os.path.normpath(candidates[0])
    if name.startswith("."):
        rel = os.path.relpath(written, root)
        return None if rel.startswith("..") else rel
    return name if folder_of(name) else None


def problems(root, folder, declared, reach, uses, paths):
    found = []
    reach_text = ", ".join(f + "/" for f in reach) if reach else "nothing"
    uses_text = ", ".join(uses) if uses else "none"
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        shown = os.path.relpath(path, root)
        for m in INCLUDE.finditer(text):
            form, name = m.group(1), m.group(2).strip()
            line = text.count("\n", 0, m.start()) + 1
            where = '%s:%d: #include %s%s%s' % (shown, line, form, name, '"' if form == '"' else ">")
            rel = resolve(root, path, form, name)
            target = folder_of(rel) if rel else None
            if target is None:
                if rel and rel.split("/")[0] in ("tests", "bench", "fuzz", "build"):
                    found.append("%s: %s/ is not a library the game's code may include" % (where, rel.split("/")[0]))
                    continue
                for pattern, library in OUTSIDE:
                    if pattern.match(name) and not any(library in u for u in uses):
                        found.append("%s: the outside library %s is not declared by %s (it declares: %s)"
                                     % (where, library, declared, uses_text))
                        break
                continue
            if target == folder:
                continue
            if target == ROSTER_SHARED and any(f.startswith("roster/") for f in [folder, *reach]):
                continue  # the roster's shared headers: for each roster library and what declares one
            if rank(target) > rank(folder):
                found.append("%s: %s/ is above %s/; a folder includes only its own and those below it (%s), "
                             "and calls up only through an interface it owns"
                             % (where, target.split("/")[0], folder.split("/")[0], CHAIN))
            elif target not in reach:
                found.append("%s: %s/ is a library %s does not declare (it reaches: %s)"
                             % (where, target, declared, reach_text))
    return found


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--root", required=True)
    p.add_argument("--folder", required=True)
    p.add_argument("--declared", required=True)
    p.add_argument("--stamp", required=True)
    p.add_argument("--reach", nargs="*", default=[])
    p.add_argument("--uses", nargs="*", default=[])
    p.add_argument("--sources", nargs="*", default=[])
    a = p.parse_args()
    root = os.path.abspath(a.root)
    declared = os.path.relpath(os.path.abspath(a.declared), root)
    found = problems(root, a.folder, declared, a.reach, a.uses, a.sources)
    for line in found:
        print(line, file=sys.stderr)
    if found:
        if os.path.exists(a.stamp):
            os.remove(a.stamp)
        return 1
    with open(a.stamp, "w", encoding="utf-8") as f:
        f.write("%d files\n" % len(a.sources))
    return 0


if __name__ == "__main__":
    sys.exit(main())
