#!/usr/bin/env python3
"""The build's include rule (cmake/check_includes.py, cmake/Library.cmake) on scratch trees.

Each include form that runs up, each library a folder does not declare and each outside library
it does not declare is refused with the file, the line and the rule (each fighter's folder is a
library of its own; the roster's shared headers rank as roster/ and reach summon/ and below); so
are a directive the rule cannot read and a symlink; every file of a library's folder is read,
whatever its header extension and however deep; what the house allows passes, and the stamp is
written only when nothing is refused. Then the configure-time half: a scratch project built on
cmake/Library.cmake stops when a library links upward or adds an include directory in the tree.

    include_rule_test.py ROOT [CMAKE]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

FIGHTER_REACH = ["roster", "summon", "battle", "control", "fighter", "state", "engine"]
REACH = {
    "engine": [], "engine/sdl": ["engine"], "state": ["engine"], "fighter": ["state", "engine"],
    "control": ["fighter", "state", "engine"], "battle": ["control", "fighter", "state", "engine"],
    "summon": ["battle", "control", "fighter", "state", "engine"],
    "roster": ["summon", "battle", "control", "fighter", "state", "engine"],
    "roster/village/Scratch": FIGHTER_REACH, "roster/village/Other": FIGHTER_REACH,
    "roster/guest/Third": FIGHTER_REACH, "roster/placeholder": FIGHTER_REACH,
    # Builder declares Other's library: it builds on that fighter's classes.
    "roster/village/Builder": ["roster/village/Other", *FIGHTER_REACH],
    "app": ["roster/village/Scratch", "roster/village/Other", "roster/village/Builder", "roster/guest/Third",
            "roster/placeholder", *FIGHTER_REACH, "engine/sdl", "engine/headless"],
}
UNDECLARED_FIGHTER = "roster/village/Other/ is a library roster/CMakeLists.txt does not declare"
ABOVE_FIGHTER = "battle/ is above fighter/"
UNREAD = "the include rule cannot read this include"
SYMLINK = "is a symlink"
USES = {"engine/sdl": ["PkgConfig::SDL2", "PNG::PNG"], "app": ["PkgConfig::SDL2"]}
HEADERS = ["battle/B.h", "state/S.h", "engine/Log.h", "engine/sdl/SdlPlatform.h", "app/Launcher.h",
           "roster/village/Scratch/Scratch.h", "roster/village/组.h", "tests/support/T.h",
           "roster/village/Other/Other.h", "roster/guest/Third/Third.h", "roster/placeholder/P.h", "roster/阶段.h"]

# The library's folder, the file written (under the root), its text after a first line, what the
# refusal must name (None: allowed) and, optionally, more files: a path and its text, or
# ("link", where the symlink points).
CASES = [
    # the forms of an upward include
    ("fighter", "fighter/A.cpp", '#include "battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", "#include <battle/B.h>", ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", '#include "../battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.h", '#  include "battle/C.hpp"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", '#include_next "battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", '#import "battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", '%:include "battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", '#include "battle/B.h" // the bars', ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", '#include /* the bars */ "battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", '# /**/ include "battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", '#include /* the\nbars */ "battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", '#include \\\n"battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", '#\\\ninclude "battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", '#inc\\\nlude "bat\\\ntle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", 'int a; /* one */ int b; /* two\n*/ #include "battle/B.h"', None),
    ("fighter", "fighter/A.cpp", 'int x = 1\'000;\n#include "battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.cpp", 'const char* s = "/*";\n#include "battle/B.h"', ABOVE_FIGHTER),
    # every header extension and sub-folder of a library's folder is read
    ("fighter", "fighter/A.inl", '#include "battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.hh", '#include "battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/A.ipp", '#include "battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/detail/A.h", '#include "battle/B.h"', ABOVE_FIGHTER),
    ("fighter", "fighter/detail/deeper/A.h", '#include "../../../battle/B.h"', ABOVE_FIGHTER),
    ("engine", "engine/detail/A.h", '#include "state/S.h"', "state/ is above engine/"),
    ("roster/village/Scratch", "roster/village/Scratch/parts/P.h", '#include "app/Launcher.h"',
     "app/ is above roster/"),
    # a file of the folder an include names is read, whatever its extension
    ("fighter", "fighter/A.cpp", '#include "rows.txt"', "battle/ is above fighter/",
     [("fighter/rows.txt", '#include "battle/B.h"\n')]),
    # directives the rule cannot read
    ("fighter", "fighter/A.cpp", '#include BARS_HEADER', UNREAD),
    ("fighter", "fighter/A.cpp", '#define BARS "battle/B.h"\n#include BARS', UNREAD),
    ("fighter", "fighter/A.cpp", '#include "battle/B.h', UNREAD),
    ("fighter", "fighter/A.cpp", '#include', UNREAD),
    # symlinks: an include through one, a source that is one
    ("fighter", "fighter/A.cpp", '#include "fighter/L.h"', SYMLINK, [("fighter/L.h", ("link", "../battle/B.h"))]),
    ("fighter", "fighter/A.cpp", '#include "fighter/linked/B.h"', SYMLINK,
     [("fighter/linked", ("link", "../battle"))]),
    ("fighter", "fighter/A.cpp", '#include "fighter/L.h"', SYMLINK, [("fighter/L.h", ("link", "../state/S.h"))]),
    # headers the build writes into its own folder
    ("fighter", "fighter/A.cpp", '#include "build/test/config.h"', "build/ is not a library"),
    ("fighter", "fighter/A.cpp", '#include <build/web/config.h>', "build/ is not a library"),
    ("engine", "engine/A.cpp", '#include "state/S.h"', "state/ is above engine/"),
    ("summon", "summon/A.cpp", '#include "roster/village/Scratch/Scratch.h"', "roster/ is above summon/"),
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.cpp", '#include "app/Launcher.h"',
     "app/ is above roster/"),
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.cpp", '#include "../../../app/Launcher.h"',
     "app/ is above roster/"),
    ("fighter", "fighter/A.cpp", '#include "engine/sdl/SdlPlatform.h"',
     "engine/sdl/ is a library fighter/CMakeLists.txt does not declare"),
    ("battle", "battle/A.cpp", "#include <engine/headless/Script.h>",
     "engine/headless/ is a library battle/CMakeLists.txt does not declare"),
    ("engine", "engine/A.cpp", '#include "engine/sdl/SdlPlatform.h"',
     "engine/sdl/ is a library engine/CMakeLists.txt does not declare"),
    ("state", "state/A.cpp", "#include <SDL.h>", "the outside library SDL2 is not declared by state/CMakeLists.txt"),
    ("fighter", "fighter/A.cpp", "#include <png.h>", "the outside library PNG is not declared"),
    ("fighter", "fighter/A.cpp", '#include "tests/support/T.h"', "tests/ is not a library"),
    # one fighter's library including another fighter's headers without declaring its library
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.cpp", '#include "roster/village/Other/Other.h"',
     UNDECLARED_FIGHTER),
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.h", "#include <roster/village/Other/Other.h>",
     UNDECLARED_FIGHTER),
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.cpp", '#include "../Other/Other.h"',
     UNDECLARED_FIGHTER),
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.cpp", '#include "../../guest/Third/Third.h"',
     "roster/guest/Third/ is a library roster/CMakeLists.txt does not declare"),
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.cpp", '#include "roster/village/Other/Later.h"',
     UNDECLARED_FIGHTER),
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.cpp", '#include "roster/placeholder/P.h"',
     "roster/placeholder/ is a library roster/CMakeLists.txt does not declare"),
    ("roster/placeholder", "roster/placeholder/P.cpp", '#include "roster/village/Other/Other.h"',
     UNDECLARED_FIGHTER),
    ("roster/village/Builder", "roster/village/Builder/Builder.cpp", '#include "roster/guest/Third/Third.h"',
     "roster/guest/Third/ is a library roster/CMakeLists.txt does not declare"),
    ("summon", "summon/A.cpp", '#include "roster/阶段.h"', "roster/ is above summon/"),
    # the roster's shared headers: the rank of roster/, reaching summon/ and below
    ("roster", "roster/village/组2.h", '#include "roster/village/Other/Other.h"', UNDECLARED_FIGHTER),
    ("roster", "roster/village/组2.h", '#include "Other/Other.h"', UNDECLARED_FIGHTER),
    ("roster", "roster/共用.h", '#include "app/Launcher.h"', "app/ is above roster/"),
    ("roster", "roster/village/组2.h", '#include "../../app/Launcher.h"', "app/ is above roster/"),
    ("roster", "roster/共用.h", '#include "roster/placeholder/P.h"', "roster/placeholder/ is a library"),
    ("roster", "roster/共用.h", '#include "roster/village/组.h"', None),
    ("roster", "roster/village/组2.h", '#include "../阶段.h"', None),
    ("roster", "roster/village/组2.h", '#include "battle/B.h"', None),
    # allowed
    ("fighter", "fighter/A.cpp", '#include "../../battle/B.h"', None),  # outside the tree: not the house's
    ("fighter", "fighter/A.cpp", '#include "state/S.h"', None),
    ("fighter", "fighter/A.cpp", '#include "engine/Log.h"', None),
    ("fighter", "fighter/A.cpp", '#include "A.h"', None),
    ("fighter", "fighter/detail/A.h", '#include "../A.h"', None),
    ("fighter", "fighter/A.cpp", "#include <vector>", None),
    ("fighter", "fighter/A.cpp", '// #include "battle/B.h"', None),
    ("fighter", "fighter/A.cpp", '/*\n#include "battle/B.h"\n*/', None),
    ("fighter", "fighter/A.cpp", '// a comment \\\n#include "battle/B.h"', None),
    ("fighter", "fighter/A.cpp", 'const char* s = R"(\n#include "battle/B.h"\n)";', None),
    ("fighter", "fighter/A.cpp", 'const char* s = "#include \\"battle/B.h\\"";', None),
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.cpp", '#include "roster/village/组.h"', None),
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.cpp", '#include "../组.h"', None),
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.cpp", '#include "roster/阶段.h"', None),
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.cpp", '#include "../../阶段.h"', None),
    ("roster/guest/Third", "roster/guest/Third/Third.cpp", '#include "roster/village/组.h"', None),
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.cpp", '#include "roster/village/Scratch/Scratch.h"',
     None),
    ("roster/village/Scratch", "roster/village/Scratch/Scratch.cpp", '#include "Scratch.h"', None),
    ("roster/village/Builder", "roster/village/Builder/Builder.cpp", '#include "roster/village/Other/Other.h"', None),
    ("roster/village/Builder", "roster/village/Builder/Builder.h", '#include "../Other/Other.h"', None),
    ("roster/placeholder", "roster/placeholder/P.cpp", '#include "roster/placeholder/P.h"', None),
    ("roster/placeholder", "roster/placeholder/P.cpp", '#include "roster/阶段.h"', None),
    ("engine/sdl", "engine/sdl/P.cpp", "#include <SDL.h>", None),
    ("engine/sdl", "engine/sdl/P.cpp", '#include "engine/Log.h"', None),
    ("app", "app/main.cpp", '#include "engine/sdl/SdlPlatform.h"', None),
    ("app", "app/main.cpp", '#include "roster/village/Scratch/Scratch.h"', None),
    ("app", "app/main.cpp", '#include "roster/阶段.h"', None),
]


def declared_by(root, folder):
    """The CMake file that declares the folder's library: the roster's one for every fighter."""
    return os.path.join(root, "roster" if folder.startswith("roster") else folder, "CMakeLists.txt")


def directive_line(text):
    """The line (counting the file's first line) on which the text's first directive starts."""
    for number, line in enumerate(text.split("\n"), 2):
        if re.match(r"\s*(#|%:)", line) and not re.match(r"\s*#\s*define", line):
            return number
    return 2


def check_case(checker, root, case):
    folder, path, text, expected = case[:4]
    for p in HEADERS:
        os.makedirs(os.path.dirname(os.path.join(root, p)), exist_ok=True)
        open(os.path.join(root, p), "w").close()
    for extra, content in (case[4] if len(case) > 4 else []):
        full = os.path.join(root, extra)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        if isinstance(content, tuple):
            os.symlink(content[1], full)
        else:
            with open(full, "w", encoding="utf-8") as f:
                f.write(content)
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write("#pragma once\n%s\n" % text)
    stamp = os.path.join(root, "stamp")
    result = subprocess.run(
        [sys.executable, checker, "--root", root, "--folder", folder, "--dir", os.path.join(root, folder),
         "--declared", declared_by(root, folder), "--stamp", stamp,
         "--reach", *REACH.get(folder, []), "--uses", *USES.get(folder, [])],
        capture_output=True, text=True)
    message, stamped = result.stderr.strip(), os.path.exists(stamp)
    shown = "%s: %r" % (path, text)
    if expected is None:
        if result.returncode != 0 or not stamped:
            return "%s: refused, expected to pass: %s" % (shown, message)
        return None
    if result.returncode == 0 or stamped:
        return "%s: passed, expected a refusal naming %r" % (shown, expected)
    if case[4:] and expected in message:
        return None  # the refusal names the file that holds the include or the link
    if expected not in message or "%s:%d:" % (path, directive_line(text)) not in message:
        return "%s: the message %r does not name the file, the line and %r" % (shown, message, expected)
    if "\n" not in text and "/*" not in text and "\\" not in text:
        written = text.split("//")[0].strip().lstrip("#%: ")
        if written.split(None, 1)[-1] not in message:
            return "%s: the message %r does not name the include as written" % (shown, message)
    return None


# The configure-time half: a scratch project of four libraries on cmake/Library.cmake, each case
# adding lines to one CMake file, and what the configure's refusal must name (None: it configures).
PROJECT = {
    "CMakeLists.txt": "cmake_minimum_required(VERSION 3.25)\nproject(scratch LANGUAGES CXX)\n"
                      "include(cmake/Library.cmake)\n"
                      "foreach(d engine state fighter battle)\n  add_subdirectory(${d})\nendforeach()\n",
    "engine/CMakeLists.txt": "inkstorm_library(engine)\n",
    "state/CMakeLists.txt": "inkstorm_library(state DEPS engine)\n",
    "fighter/CMakeLists.txt": "inkstorm_library(fighter DEPS state)\n",
    "battle/CMakeLists.txt": "inkstorm_library(battle DEPS fighter)\n",
}
CONFIGURE_CASES = [
    ("fighter/CMakeLists.txt", "", None),
    ("battle/CMakeLists.txt", "target_link_libraries(battle PUBLIC engine)\n", None),
    ("fighter/CMakeLists.txt", "target_link_libraries(fighter PUBLIC battle)\n",
     "fighter links battle (battle/), which is above fighter/"),
    ("state/CMakeLists.txt", "target_link_libraries(state PRIVATE battle)\n",
     "state links battle (battle/), which is above state/"),
    ("CMakeLists.txt", "target_link_libraries(engine INTERFACE fighter)\n",
     "engine links fighter (fighter/), which is above engine/"),
    ("fighter/CMakeLists.txt", 'target_include_directories(fighter PRIVATE "${CMAKE_SOURCE_DIR}/battle")\n',
     "fighter adds the include directory"),
    ("fighter/CMakeLists.txt", 'target_include_directories(fighter PUBLIC "${CMAKE_BINARY_DIR}/generated")\n',
     "fighter adds the include directory"),
    ("fighter/CMakeLists.txt", 'target_include_directories(fighter PUBLIC "${CMAKE_SOURCE_DIR}/")\n', None),
]


def check_configure(source, cmake, case):
    path, added, expected = case
    with tempfile.TemporaryDirectory() as root:
        shutil.copytree(os.path.join(source, "cmake"), os.path.join(root, "cmake"))
        for name, text in PROJECT.items():
            os.makedirs(os.path.dirname(os.path.join(root, name)) or root, exist_ok=True)
            with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                f.write(text + added if name == path else text)
            if name != "CMakeLists.txt":
                open(os.path.join(root, os.path.dirname(name), "a.cpp"), "w").close()
        result = subprocess.run([cmake, "-S", root, "-B", os.path.join(root, "build"), "-G", "Ninja"],
                                capture_output=True, text=True)
        message = " ".join((result.stdout + result.stderr).split())
    shown = "%s + %r" % (path, added)
    if expected is None:
        return None if result.returncode == 0 else "%s: the configure failed: %s" % (shown, message[-600:])
    if result.returncode == 0:
        return "%s: configured, expected a refusal naming %r" % (shown, expected)
    return None if expected in message else "%s: the refusal does not name %r: %s" % (shown, expected, message[-600:])


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    source = os.path.abspath(sys.argv[1])
    cmake = sys.argv[2] if len(sys.argv) == 3 else "cmake"
    checker = os.path.join(source, "cmake", "check_includes.py")
    failures = []
    for case in CASES:
        with tempfile.TemporaryDirectory() as root:
            failure = check_case(checker, root, case)
        if failure:
            failures.append(failure)
    for case in CONFIGURE_CASES:
        failure = check_configure(source, cmake, case)
        if failure:
            failures.append(failure)
    for f in failures:
        print(f)
    print("include rule: %d include cases, %d configure cases, %d failures"
          % (len(CASES), len(CONFIGURE_CASES), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
