#!/usr/bin/env python3
"""Checks that the guides still match the tree: every file path they name exists, and every
option they give ./play (or the game executable) or a script under scripts/ is one that command
takes.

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
    for doc in docs:
        name = os.path.relpath(doc, root)
        doc_dir = os.path.dirname(doc)
        with open(doc, encoding="utf-8") as f:
            text = f.read()
        for lines, code in paragraphs(text):
            joined = " ".join(lines)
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
