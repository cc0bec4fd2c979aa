#!/usr/bin/env python3
"""The build's include rule (cmake/check_includes.py) on a scratch tree: each include form that
runs up, each library a folder does not declare and each outside library it does not declare is
refused with the file, the line, the include and the rule (each fighter's folder is a library of
its own: another fighter's header needs its library declared, the roster's shared headers do not);
what the house allows passes, and the stamp is written only when nothing is refused.

    include_rule_test.py ROOT
"""
import os
import subprocess
import sys
import tempfile

FOLDERS = ["engine", "engine/sdl", "engine/headless", "state", "fighter", "control", "battle", "summon",
           "roster/village/Scratch", "roster/village/Other", "roster/village/Builder", "roster/guest/Third",
           "roster/placeholder", "roster/village", "app", "tests/support"]
FIGHTER_REACH = ["summon", "battle", "control", "fighter", "state", "engine"]
REACH = {
    "engine": [], "engine/sdl": ["engine"], "state": ["engine"], "fighter": ["state", "engine"],
    "control": ["fighter", "state", "engine"], "battle": ["control", "fighter", "state", "engine"],
    "roster/village/Scratch": FIGHTER_REACH, "roster/village/Other": FIGHTER_REACH,
    "roster/guest/Third": FIGHTER_REACH, "roster/placeholder": FIGHTER_REACH,
    # Builder declares Other's library: it builds on that fighter's classes.
    "roster/village/Builder": ["roster/village/Other", *FIGHTER_REACH],
    "app": ["roster/village/Scratch", "roster/village/Other", "roster/village/Builder", "roster/guest/Third",
            "roster/placeholder", "summon", "battle", "control", "fighter", "state", "engine/sdl", "engine/headless",
            "engine"],
}
UNDECLARED_FIGHTER = "roster/village/Other/ is a library roster/CMakeLists.txt does not declare"
USES = {"engine/sdl": ["PkgConfig::SDL2", "PNG::PNG"], "app": ["PkgConfig::SDL2"]}

# folder of the including file, the file under it, the include line, what the message must name
# (None: allowed).
CASES = [
    ("fighter", "A.cpp", '#include "battle/B.h"', "battle/ is above fighter/"),
    ("fighter", "A.cpp", "#include <battle/B.h>", "battle/ is above fighter/"),
    ("fighter", "A.cpp", '#include "../battle/B.h"', "battle/ is above fighter/"),
    ("fighter", "A.h", '#  include "battle/C.hpp"', "battle/ is above fighter/"),
    ("fighter", "A.cpp", '#include "../../battle/B.h"', None),  # outside the tree: not the house's
    ("engine", "A.cpp", '#include "state/S.h"', "state/ is above engine/"),
    ("summon", "A.cpp", '#include "roster/village/Scratch/Scratch.h"', "roster/ is above summon/"),
    ("roster/village/Scratch", "Scratch.cpp", '#include "app/Launcher.h"', "app/ is above roster/"),
    ("roster/village/Scratch", "Scratch.cpp", '#include "../../../app/Launcher.h"', "app/ is above roster/"),
    ("fighter", "A.cpp", '#include "engine/sdl/SdlPlatform.h"',
     "engine/sdl/ is a library fighter/CMakeLists.txt does not declare"),
    ("battle", "A.cpp", "#include <engine/headless/Script.h>",
     "engine/headless/ is a library battle/CMakeLists.txt does not declare"),
    ("engine", "A.cpp", '#include "engine/sdl/SdlPlatform.h"',
     "engine/sdl/ is a library engine/CMakeLists.txt does not declare"),
    ("state", "A.cpp", "#include <SDL.h>", "the outside library SDL2 is not declared by state/CMakeLists.txt"),
    ("fighter", "A.cpp", "#include <png.h>", "the outside library PNG is not declared"),
    ("fighter", "A.cpp", '#include "tests/support/T.h"', "tests/ is not a library"),
    # one fighter's library including another fighter's headers without declaring its library
    ("roster/village/Scratch", "Scratch.cpp", '#include "roster/village/Other/Other.h"', UNDECLARED_FIGHTER),
    ("roster/village/Scratch", "Scratch.h", "#include <roster/village/Other/Other.h>", UNDECLARED_FIGHTER),
    ("roster/village/Scratch", "Scratch.cpp", '#include "../Other/Other.h"', UNDECLARED_FIGHTER),
    ("roster/village/Scratch", "Scratch.cpp", '#include "../../guest/Third/Third.h"',
     "roster/guest/Third/ is a library roster/CMakeLists.txt does not declare"),
    ("roster/village/Scratch", "Scratch.cpp", '#include "roster/village/Other/Later.h"', UNDECLARED_FIGHTER),
    ("roster/village/Scratch", "Scratch.cpp", '#include "roster/placeholder/P.h"',
     "roster/placeholder/ is a library roster/CMakeLists.txt does not declare"),
    ("roster/placeholder", "P.cpp", '#include "roster/village/Other/Other.h"', UNDECLARED_FIGHTER),
    ("roster/village/Builder", "Builder.cpp", '#include "roster/guest/Third/Third.h"',
     "roster/guest/Third/ is a library roster/CMakeLists.txt does not declare"),
    ("summon", "A.cpp", '#include "roster/阶段.h"', "roster/ is above summon/"),
    # allowed
    ("fighter", "A.cpp", '#include "state/S.h"', None),
    ("fighter", "A.cpp", '#include "engine/Log.h"', None),
    ("fighter", "A.cpp", '#include "A.h"', None),
    ("fighter", "A.cpp", "#include <vector>", None),
    ("fighter", "A.cpp", '// #include "battle/B.h"', None),
    ("roster/village/Scratch", "Scratch.cpp", '#include "roster/village/组.h"', None),
    ("roster/village/Scratch", "Scratch.cpp", '#include "../组.h"', None),
    ("roster/village/Scratch", "Scratch.cpp", '#include "roster/阶段.h"', None),
    ("roster/village/Scratch", "Scratch.cpp", '#include "../../阶段.h"', None),
    ("roster/guest/Third", "Third.cpp", '#include "roster/village/组.h"', None),
    ("roster/village/Scratch", "Scratch.cpp", '#include "roster/village/Scratch/Scratch.h"', None),
    ("roster/village/Scratch", "Scratch.cpp", '#include "Scratch.h"', None),
    ("roster/village/Builder", "Builder.cpp", '#include "roster/village/Other/Other.h"', None),
    ("roster/village/Builder", "Builder.h", '#include "../Other/Other.h"', None),
    ("roster/placeholder", "P.cpp", '#include "roster/placeholder/P.h"', None),
    ("roster/placeholder", "P.cpp", '#include "roster/阶段.h"', None),
    ("engine/sdl", "P.cpp", "#include <SDL.h>", None),
    ("engine/sdl", "P.cpp", '#include "engine/Log.h"', None),
    ("app", "main.cpp", '#include "engine/sdl/SdlPlatform.h"', None),
    ("app", "main.cpp", '#include "roster/village/Scratch/Scratch.h"', None),
    ("app", "main.cpp", '#include "roster/阶段.h"', None),
]


def declared_by(root, folder):
    """The CMake file that declares the folder's library: the roster's one for every fighter."""
    return os.path.join(root, "roster" if folder.startswith("roster/") else folder, "CMakeLists.txt")


def run(checker, root, folder, name):
    stamp = os.path.join(root, "stamp")
    if os.path.exists(stamp):
        os.remove(stamp)
    result = subprocess.run(
        [sys.executable, checker, "--root", root, "--folder", folder,
         "--declared", declared_by(root, folder), "--stamp", stamp,
         "--reach", *REACH.get(folder, []), "--uses", *USES.get(folder, []),
         "--sources", os.path.join(root, folder, name)],
        capture_output=True, text=True)
    return result.returncode, result.stderr, os.path.exists(stamp)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    checker = os.path.join(os.path.abspath(sys.argv[1]), "cmake", "check_includes.py")
    failures = []
    with tempfile.TemporaryDirectory() as root:
        for folder in FOLDERS:
            os.makedirs(os.path.join(root, folder), exist_ok=True)
        for path in ["battle/B.h", "state/S.h", "engine/Log.h", "engine/sdl/SdlPlatform.h", "app/Launcher.h",
                     "roster/village/Scratch/Scratch.h", "roster/village/组.h", "tests/support/T.h",
                     "roster/village/Other/Other.h", "roster/guest/Third/Third.h", "roster/placeholder/P.h",
                     "roster/阶段.h"]:
            open(os.path.join(root, path), "w").close()
        for folder, name, include, expected in CASES:
            path = os.path.join(root, folder, name)
            with open(path, "w", encoding="utf-8") as f:
                f.write("#pragma once\n%s\n" % include)
            status, message, stamped = run(checker, root, folder, name)
            case = "%s/%s: %s" % (folder, name, include)
            if expected is None:
                if status != 0 or not stamped:
                    failures.append("%s: refused, expected to pass: %s" % (case, message.strip()))
                continue
            written = include.lstrip("#/ ").replace("include", "", 1).strip()
            if status == 0 or stamped:
                failures.append("%s: passed, expected a refusal naming %r" % (case, expected))
            elif expected not in message or "%s/%s:2:" % (folder, name) not in message or written not in message:
                failures.append("%s: the message %r does not name the file, the line, the include and %r"
                                % (case, message.strip(), expected))
    for f in failures:
        print(f)
    print("include rule: %d cases, %d failures" % (len(CASES), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
