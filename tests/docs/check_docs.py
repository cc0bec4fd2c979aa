#!/usr/bin/env python3
"""Checks that the guides still match the tree: every file path they name exists, every
option they give ./play (or the game executable) or a script under scripts/ is one that command
takes, every macro and CMake option they name is defined, every executable they run from a build
folder is a target, every command they name is the repository's or on the PATH, and every clip of
the base fighter is named where the fighter guide lists the clips every template needs, and
every name the README's list of fighters gives a fighter is one the launcher's --own takes (a
name of the game's --list).

    check_docs.py ROOT GAME_EXECUTABLE

Paths are the relative targets of links and the words in backticks or code blocks that start at
one of the repository's folders (a path without its ending stands for the .h/.cpp pair; words
with a placeholder such as <clip> are left alone). An option belongs to the last command named
before it in the same paragraph or code line; a code block that names no command lists the
game's options.
"""
import os
import re
import subprocess
import sys

TOP = ("app", "engine", "state", "fighter", "control", "battle", "summon", "roster", "content",
       "tests", "bench", "fuzz", "scripts", "web", "docs", "cmake", ".ci")
PATH_WORD = re.compile(r"^(?:\./)?(?:%s)(?:/[^\s`'\"]*)?$" % "|".join(re.escape(t) for t in TOP))
OPTION = re.compile(r"(?<![\w-])--[a-z][a-z0-9-]*")
LINK = re.compile(r"\]\(([^)\s]+)\)")
TICKS = re.compile(r"`([^`]+)`")
# Words that make the options after them another program's.
OTHER_COMMANDS = re.compile(r"^(?:ctest|cmake|valgrind|taskset|python3|ninja|git|apt-get|"
                            r"bash|\S*\.sh|\S*\.py|\S*_tests|\S*_bench|\S*/run_bench|\./test|\.ci/run|fuzz/run)$")


def game_options(game):
    out = subprocess.run([game, "--help"], capture_output=True, text=True, timeout=60)
    options = set(OPTION.findall(out.stdout + out.stderr))
    if not options:
        sys.exit("check_docs: %s --help named no options" % game)
    return options


def script_options(path):
    with open(path, encoding="utf-8") as f:
        # the words of its case patterns and its tests ("--web")
        return set(re.findall(r"(?<![\w-])(--[a-z][a-z0-9-]*)[)\"]", f.read()))


MACRO = re.compile(r"^((?:ENGINE|INKSTORM)_[A-Z0-9_]+)(?:\(.*)?$")
CMAKE_OPTION = re.compile(r"^-D(INKSTORM_[A-Z0-9_]+)=")
SOURCE_ENDINGS = (".h", ".cpp", ".txt", ".cmake")
# The commands from outside the repository that a guide may name: what Debian 12 and the set-up
# (scripts/setup.sh, scripts/web-build) install. Anything else a reader would not have.
OUTSIDE_COMMANDS = {"cmake", "ctest", "ninja", "python3", "bash", "git", "apt-get", "valgrind",
                    "taskset", "emcmake", "chromium", "Xvfb", "sha256sum"}


def source_texts(root):
    """The text of every C++ and CMake file of the repository."""
    texts = []
    for top in TOP:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for f in files:
                if f.endswith(SOURCE_ENDINGS):
                    with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as h:
                        texts.append(h.read())
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as h:
        texts.append(h.read())
    return "\n".join(texts)


def defined_names(sources):
    """Macros (#define), CMake options (option()) and targets (add_executable, the test helper)."""
    macros = set(re.findall(r"#define\s+([A-Z][A-Z0-9_]*)", sources))
    options = set(re.findall(r"option\(\s*([A-Z][A-Z0-9_]*)", sources))
    targets = set(re.findall(r"(?:add_executable|inkstorm_tests)\(\s*([\w-]+)", sources))
    return macros, options, targets


def base_clips(root):
    """The clips of the base fighter's template, the ones every fighter plays."""
    clips, on = [], False
    with open(os.path.join(root, "content", "fighters", "base.yaml"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("clips:"):
                on = True
            elif on and re.match(r"^\S", line):
                on = False
            elif on:
                m = re.match(r"^  (\S+):", line)
                if m:
                    clips.append(m.group(1))
    return clips


def fighter_names(game):
    """The names --list gives each fighter row: the table's, and the HUD's in brackets after it."""
    out = subprocess.run([game, "--list"], capture_output=True, text=True, timeout=60).stdout
    names, inside = set(), False
    for line in out.splitlines():
        if line.strip() == "fighters:":
            inside = True
            continue
        m = re.match(r"\s+\d+\s+(\S+)(?:\s+\((?:HUD:\s*)?([^)]*)\))?\s*$", line)
        if not inside:
            continue
        if not m:
            break
        names.add(m.group(1))
        if m.group(2) and m.group(2) != "占位":
            names.add(m.group(2).strip())
    if not names:
        sys.exit("check_docs: %s --list named no fighters" % game)
    return names


def readme_fighters(text):
    """The names the README's list of fighters gives: its words that start with a capital letter
    (not an abbreviation) or hold a CJK character."""
    start = text.find("- the fighters, complete and playable")
    if start < 0:
        return set()
    # The list ends at the first bullet of the outer list after its own sub-bullets.
    section = text[start:]
    stop = re.search(r"\n- (?!the fighters)", section)
    section = section[:stop.start()] if stop else section
    words = re.findall(r"[A-Za-z\u4e00-\u9fff]+", section)
    return {w for w in words if re.search(r"[\u4e00-\u9fff]", w) or (w[0].isupper() and not w.isupper())}


def check_names(root, name, joined, code, names, problems):
    """Macros, CMake options, build-folder executables and commands of one paragraph; returns the
    number of names checked."""
    macros, options, targets = names
    spans = [joined] if code else TICKS.findall(joined)
    checked = 0
    for span in spans:
        words = span.split()
        for word in words:
            bare = word.strip("`()").rstrip(".,;:")
            m = MACRO.match(bare)
            # INKSTORM_ words without a call are environment variables and CMake settings.
            if m and (bare.startswith("ENGINE_") or "(" in bare):
                checked += 1
                if m.group(1) not in macros:
                    problems.append("%s: the macro %s is defined nowhere" % (name, m.group(1)))
            m = CMAKE_OPTION.match(bare)
            if m:
                checked += 1
                if m.group(1) not in options:
                    problems.append("%s: %s is not a CMake option" % (name, m.group(1)))
            if bare.startswith("build/") and "<" not in bare and "*" not in bare:
                exe = os.path.basename(bare)
                if exe and "." not in exe and os.path.basename(os.path.dirname(bare)) in ("tests", "bench", "app"):
                    checked += 1
                    if exe not in targets:
                        problems.append("%s: %s is not a target of the build" % (name, bare))
        # A span that starts with a word and an option is a command line: its command must exist.
        if len(words) >= 2 and words[1].startswith("--") and not code:
            command = words[0]
            if "/" not in command and "=" not in command:
                checked += 1
                if command not in OUTSIDE_COMMANDS:
                    problems.append("%s: the command %s is not the repository's nor one that its set-up "
                                    "installs" % (name, command))
    return checked


def paragraphs(text):
    """Yields (lines, in_code_block) for each paragraph; a code block's lines come one by one."""
    block, code = [], False
    for line in text.splitlines():
        if line.strip().startswith("```"):
            if block:
                yield block, code
            block, code = [], not code
            continue
        if code:
            yield [line], True
        elif not line.strip():
            if block:
                yield block, False
            block = []
        else:
            block.append(line)
    if block:
        yield block, code


def path_exists(root, doc_dir, word, relative_to_doc):
    word = word.rstrip(".,;:)")
    word = re.sub(r":\d+(-\d+)?$", "", word)
    if not word or any(c in word for c in "<>*…{}$") or word.startswith("build/"):
        return True
    base = doc_dir if relative_to_doc else root
    path = os.path.normpath(os.path.join(base, word.split("#")[0]))
    if os.path.exists(path):
        return True
    folder, name = os.path.split(path)
    return os.path.isdir(folder) and any(f.startswith(name + ".") for f in os.listdir(folder))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root, game = os.path.abspath(sys.argv[1]), sys.argv[2]
    play = game_options(game) | script_options(os.path.join(root, "play"))
    scripts = {"scripts/" + name: script_options(os.path.join(root, "scripts", name))
               for name in os.listdir(os.path.join(root, "scripts"))}
    docs = [os.path.join(root, "README.md")]
    docs += sorted(os.path.join(root, "docs", f) for f in os.listdir(os.path.join(root, "docs"))
                   if f.endswith(".md"))
    problems = []
    checked = 0
    names = defined_names(source_texts(root))
    for doc in docs:
        name = os.path.relpath(doc, root)
        doc_dir = os.path.dirname(doc)
        with open(doc, encoding="utf-8") as f:
            text = f.read()
        if name == "README.md":
            taken = fighter_names(game)
            for fighter in sorted(readme_fighters(text)):
                checked += 1
                if fighter not in taken:
                    problems.append("%s: the fighter %s is no name --own takes" % (name, fighter))
        if name == os.path.join("docs", "FIGHTERS.md"):
            named = {t for lines, code in paragraphs(text) if not code for t in TICKS.findall(" ".join(lines))}
            for clip in base_clips(root):
                checked += 1
                if clip not in named:
                    problems.append("%s: the base fighter's clip %s is not in the list of the clips every "
                                    "template needs" % (name, clip))
        for lines, code in paragraphs(text):
            joined = " ".join(lines)
            checked += check_names(root, name, joined, code, names, problems)
            # Paths.
            for target in LINK.findall(joined):
                if "://" in target or target.startswith("#"):
                    continue
                checked += 1
                if not path_exists(root, doc_dir, target, True):
                    problems.append("%s: the link %s leads nowhere" % (name, target))
            words = joined.split() if code else [w for t in TICKS.findall(joined) for w in t.split()]
            for word in words:
                if PATH_WORD.match(word.rstrip(".,;:)")):
                    checked += 1
                    if not path_exists(root, root, word, False):
                        problems.append("%s: %s does not exist" % (name, word))
            # Options, by the command named before them.
            spans = [joined] if code else TICKS.findall(joined) + [joined]
            seen = set()
            for span in spans:
                subject = "play" if code else None
                for word in span.split():
                    bare = word.strip("`()").rstrip(".,;:")
                    if bare in ("./play", "play"):
                        subject = "play"
                    elif (bare == "inkstorm" or bare.endswith("/inkstorm")) and subject != "other":
                        subject = "play"  # the game, unless it is another command's argument
                    elif bare in scripts:
                        subject = bare
                    elif OTHER_COMMANDS.match(bare):
                        subject = "other"
                    for option in OPTION.findall(word):
                        allowed = play if subject == "play" else scripts.get(subject)
                        if allowed is None or (option, subject) in seen:
                            continue
                        seen.add((option, subject))
                        checked += 1
                        if option not in allowed:
                            problems.append("%s: %s is not an option of %s"
                                            % (name, option, "./play" if subject == "play" else subject))
    for p in problems:
        print(p)
    print("check_docs: %d names checked in %d files, %d stale" % (checked, len(docs), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
