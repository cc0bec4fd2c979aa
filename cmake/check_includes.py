#!/usr/bin/env python3
"""The build's include rule (docs/ARCHITECTURE.md): run before a library compiles, it reads every
source and header file of the library's folder, its sub-folders included, and fails on an include
the library may not make, naming the file, the line, the include and the rule. A library may
include its own folder and the folders of the libraries its CMake file declares (directly or
through them); a folder of the house's chain (engine/ -> state/ -> fighter/ -> control/ ->
battle/ -> summon/ -> roster/ -> app/) never includes one above it. engine/headless/, engine/sdl/
and engine/pack/ are libraries of their own: only a library that declares one of them includes it.
So is each fighter's folder, roster/<group>/<Fighter>/, and roster/placeholder/: a fighter
includes another fighter's headers only when its library declares that fighter's. The headers the
roster shares (roster/*.h, a group's roster/<group>/*.h) are the library roster_shared, read with
the rank of roster/ and reaching summon/ and below: they include no fighter's header and not app/.
An outside library's header (SDL, libpng, yaml-cpp, nlohmann-json) is included only where that
library is declared.

Every include form is read: "folder/..." and <folder/...>, a path relative to the file
("../folder/..."), any extension, #include_next and #import, a directive split by a
backslash-newline or with a comment inside it. A directive the rule cannot read (an include by
macro, one with no closing quote) is refused, and so is a symlink among the sources or on an
include's path: the rule places a file by where it lies. A file of the library's folder that an
include names is read too, whatever its extension.

    check_includes.py --root ROOT --folder FOLDER --dir DIR --declared CMAKEFILE --stamp STAMP
                      [--reach FOLDER...] [--uses LIBRARY...]

FOLDER is the library's own folder, e.g. fighter, engine/sdl or roster/village/Olvren, DIR the
folder its files lie in (the files of DIR and its sub-folders that belong to FOLDER are read);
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
# The folder of the headers the roster shares (directly in roster/ or in a group's folder).
ROSTER_SHARED = "roster"
CHAIN = " -> ".join(f + "/" for f in ORDER)
# The files read as sources; a file of another extension is read when an include names it.
SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".cxx", ".c++", ".h", ".hh", ".hpp", ".hxx", ".h++", ".inl", ".ipp",
                   ".tpp", ".tcc", ".inc", ".def")
DIRECTIVE = re.compile(r"^[ \t]*(?:#|%:)[ \t]*(include_next|include|import)\b(.*)$")
FORM = re.compile(r'^\s*(?:"([^"\n]+)"|<([^>\n]+)>)')
# An outside library's headers and the library (a part of its CMake target's name) that gives them.
OUTSIDE = [
    (re.compile(r"SDL2?(/|_[a-z]+\.h$|\.h$)"), "SDL2"),
    (re.compile(r"png\.h$"), "PNG"),
    (re.compile(r"yaml-cpp/"), "yaml-cpp"),
    (re.compile(r"nlohmann/"), "nlohmann_json"),
    (re.compile(r"(gtest|gmock)/"), "GTest"),
    (re.compile(r"benchmark/"), "benchmark"),
]
NOT_LIBRARIES = ("tests", "bench", "fuzz", "build")
HEX = "0123456789abcdefABCDEF"


def folder_of(relpath):
    """The folder (as this rule counts folders) a path under the root belongs to, or None."""
    parts = relpath.split("/")
    if len(parts) >= 3 and "/".join(parts[:2]) in OWN_LIBRARIES:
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


def logical_lines(text):
    """The file's lines as the compiler's preprocessor sees them: a backslash-newline joins two
    lines, comments are gone (a comment is a space), string and character literals stay. Yields
    (number of the first line, text)."""
    out = []
    start = 1
    number = 1
    i = 0
    n = len(text)
    state = None  # None, '"', "'", "raw", "block"
    raw_end = ""
    while i < n:
        c = text[i]
        if c == "\\" and text.startswith("\n", i + 1):
            i += 2
            number += 1
            continue
        if c == "\\" and text.startswith("\r\n", i + 1):
            i += 3
            number += 1
            continue
        if state == "block":
            if text.startswith("*/", i):
                state = None
                out.append(" ")
                i += 2
                continue
            if c == "\n":
                number += 1
            i += 1
            continue
        if state == "raw":
            if text.startswith(raw_end, i):
                out.append(raw_end)
                i += len(raw_end)
                state = None
                continue
            if c == "\n":
                number += 1
            out.append(c)
            i += 1
            continue
        if state in ('"', "'"):
            if c == "\\" and i + 1 < n:
                out.append(text[i:i + 2])
                i += 2
                continue
            if c == state or c == "\n":
                state = None
            if c == "\n":
                yield start, "".join(out)
                out = []
                number += 1
                start = number
            else:
                out.append(c)
            i += 1
            continue
        if c == "\n":
            yield start, "".join(out)
            out = []
            number += 1
            start = number
            i += 1
            continue
        if text.startswith("//", i):
            j = i
            while j < n and not (text[j] == "\n"):
                if text[j] == "\\" and text.startswith("\n", j + 1):
                    number += 1
                    j += 2
                    continue
                j += 1
            i = j
            continue
        if text.startswith("/*", i):
            state = "block"
            i += 2
            continue
        m = re.match(r'(?:u8|u|U|L)?R"([^()\\ \t\n]{0,16})\(', text[i:i + 24])
        if m and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            state = "raw"
            raw_end = ")" + m.group(1) + '"'
            out.append(m.group(0))
            i += len(m.group(0))
            continue
        if c in ('"', "'"):
            # a digit separator (1'000) is not a character literal
            if c == "'" and i > 0 and text[i - 1] in HEX and i + 1 < n and text[i + 1] in HEX:
                out.append(c)
                i += 1
                continue
            state = c
        out.append(c)
        i += 1
    if out:
        yield start, "".join(out)


def includes(text):
    """(line, directive as written, form, name) for each include of the text; form and name are
    None for a directive the rule cannot read."""
    for line, logical in logical_lines(text):
        m = DIRECTIVE.match(logical)
        if not m:
            continue
        shown = "#%s%s" % (m.group(1), re.sub(r"\s+", " ", m.group(2).rstrip()))
        f = FORM.match(m.group(2))
        if not f:
            yield line, shown, None, None
        elif f.group(1) is not None:
            yield line, shown, '"', f.group(1).strip()
        else:
            yield line, shown, "<", f.group(2).strip()


def through_symlink(root, path):
    """The first symlink on the path below the root, or None."""
    rel = os.path.relpath(path, root)
    if rel.startswith(".."):
        return None
    current = root
    for part in rel.split(os.sep):
        current = os.path.join(current, part)
        if os.path.islink(current):
            return os.path.relpath(current, root)
    return None


def resolve(root, source, form, name):
    """(the include as a path relative to the root or None when it is not under the root, the
    path as found)."""
    candidates = []
    if form == '"':
        candidates.append(os.path.join(os.path.dirname(source), name))
    candidates.append(os.path.join(root, name))
    for c in candidates:
        c = os.path.normpath(c)
        if os.path.lexists(c):
            rel = os.path.relpath(c, root)
            return (None if rel.startswith("..") else rel), c
    # A file that does not exist yet: read the path as written (the compiler names it then).
    written = os.path.normpath(candidates[0])
    if name.startswith("."):
        rel = os.path.relpath(written, root)
        return (None if rel.startswith("..") else rel), written
    return (name if folder_of(name) or name.split("/")[0] in NOT_LIBRARIES else None), written


def library_files(root, folder, directory):
    """The source and header files under the directory that belong to the folder's library."""
    for dirpath, dirs, files in os.walk(directory):
        dirs.sort()
        for f in sorted(files):
            path = os.path.join(dirpath, f)
            if f.lower().endswith(SOURCE_SUFFIXES) and folder_of(os.path.relpath(path, root)) == folder:
                yield path


def problems(root, folder, directory, declared, reach, uses):
    found = []
    reach_text = ", ".join(f + "/" for f in reach) if reach else "nothing"
    uses_text = ", ".join(uses) if uses else "none"
    todo = list(library_files(root, folder, directory))
    seen = set()
    while todo:
        path = todo.pop(0)
        if path in seen:
            continue
        seen.add(path)
        shown = os.path.relpath(path, root)
        link = through_symlink(root, path)
        if link:
            found.append("%s: %s is a symlink; the include rule places a file by where it lies, so the "
                         "house's sources are files, not links" % (shown, link))
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for line, written, form, name in includes(text):
            where = "%s:%d: %s" % (shown, line, written)
            if form is None:
                found.append("%s: the include rule cannot read this include; write the header's path in "
                             "quotes or angle brackets (not by macro)" % where)
                continue
            rel, path_found = resolve(root, path, form, name)
            link = through_symlink(root, path_found)
            if link:
                found.append("%s: %s is a symlink; the include rule places a file by where it lies"
                             % (where, link))
                continue
            target = folder_of(rel) if rel else None
            if target is None:
                if rel and rel.split("/")[0] in NOT_LIBRARIES:
                    found.append("%s: %s/ is not a library the game's code may include" % (where, rel.split("/")[0]))
                    continue
                for pattern, library in OUTSIDE:
                    if pattern.match(name) and not any(library in u for u in uses):
                        found.append("%s: the outside library %s is not declared by %s (it declares: %s)"
                                     % (where, library, declared, uses_text))
                        break
                continue
            if target == folder:
                if os.path.isfile(path_found):
                    todo.append(path_found)
                continue
            if rank(target) > rank(folder):
                found.append("%s: %s/ is above %s/; a folder includes only its own and those below it (%s), "
                             "and calls up only through an interface it owns"
                             % (where, target.split("/")[0], folder.split("/")[0], CHAIN))
            elif target not in reach:
                found.append("%s: %s/ is a library %s does not declare (it reaches: %s)"
                             % (where, target, declared, reach_text))
    return found, len(seen)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--root", required=True)
    p.add_argument("--folder", required=True)
    p.add_argument("--dir", required=True)
    p.add_argument("--declared", required=True)
    p.add_argument("--stamp", required=True)
    p.add_argument("--reach", nargs="*", default=[])
    p.add_argument("--uses", nargs="*", default=[])
    a = p.parse_args()
    root = os.path.abspath(a.root)
    declared = os.path.relpath(os.path.abspath(a.declared), root)
    found, read = problems(root, a.folder, os.path.abspath(a.dir), declared, a.reach, a.uses)
    for line in found:
        print(line, file=sys.stderr)
    if found:
        if os.path.exists(a.stamp):
            os.remove(a.stamp)
        return 1
    with open(a.stamp, "w", encoding="utf-8") as f:
        f.write("%d files\n" % read)
    return 0


if __name__ == "__main__":
    sys.exit(main())
