#!/usr/bin/env python3
"""Every attack stage (攻击状态) a fighter's sources compare or set by name is a stage that fighter
can be in: a clip of its content (content/fighters/<it>/*.yaml), a row of its frame tables, a stage
it starts by that name, or a stage of the framework (fighter/基础阶段.h, one the framework itself
starts, or a clip of the base fighter). A misspelt
stage compiles and never matches; this names the file, the line and the stage.

    check_stage_names.py ROOT

A name compared on the fighter's own 攻击状态 (or 攻击状态副本) must be its own; one compared on
another fighter's (`target->攻击状态`) must be some fighter's. The framework's folders (fighter/,
control/, battle/, summon/) compare and set only the framework's stages, or any fighter's when they
read another object's. A fighter's folder is roster/<group>/<folder>/; its content folder is
content/fighters/<folder>/, or the one named as one of its source files.
"""
import os
import re
import sys

FRAMEWORK = ("fighter", "control", "battle", "summon")
# Comparisons known to name no stage, kept because the fighter plays as recorded with them: (file,
# name) -> why. The check still fails on any other, and on one of these once it is gone.
KNOWN = {
    ("roster/village/Olvren/Olvren.cpp", "二技能1段（木人）"):
        "the computer's wooden-man follow-up waits for a stage the fighter never enters (its skill two "
        "is \"二技能1段\" in either form), so it never presses; the seeded battles play it so",
}
SOURCE = (".cpp", ".h")

# What is compared or set. The owner group is the object in front of the field (`target->`,
# `c.`); none for the fighter's own.
FIELD = r"(?P<owner>(?:[\w\u0080-\uffff]+(?:->|\.))?)攻击状态(?:副本)?"
NAME = r'"(?P<name>[^"\\]*)"'
FORMS = [
    re.compile(FIELD + r"\s*(?:==|!=|=(?!=))\s*" + NAME),
    re.compile(NAME + r"\s*(?:==|!=)\s*" + FIELD),
    re.compile(r"状态是\(\s*" + FIELD + r"\s*,\s*" + NAME + r"\s*\)"),
]
# A list a stage is looked up in: 属于(攻击状态, {"a", "b"}).
LISTED = re.compile(r"属于\(\s*" + FIELD + r"\s*,\s*\{(?P<list>[^}]*)\}")
# A stage started by name: 攻击转阶段(stage, clip, ...) or a fighter's own 转阶段(stage[, clip], ...),
# whose stage is its clip when it names no clip; the arguments as written.
STARTED = re.compile(r"(?<![\w\u0080-\uffff])(?:攻击)?转阶段\(")
SET = re.compile(r"(?<![\w\u0080-\uffff])攻击状态\s*=(?!=)\s*" + NAME)
# A row naming a stage and its clip: {"stage", "clip"}.
PAIR = re.compile(r'\{\s*"(?P<stage>[^"\\]+)"\s*,\s*"(?P<clip>[^"\\]+)"\s*\}')
LITERAL = re.compile(r'"([^"\\]*)"')
IDENT = re.compile(r"^\s*([\w\u0080-\uffff]+)")
CLIPS_KEY = re.compile(r"^clips:\s*$")
CLIP = re.compile(r"^  (?P<name>[^\s#:][^:]*):")
ROW = re.compile(r'\{\s*"(?P<name>[^"\\]+)"\s*,\s*-?\d+\s*,')
COMMENT = re.compile(r"//.*$")
COMMENT_BLOCK = re.compile(r"//[^\n]*")


def sources(folder):
    for dirpath, _, files in os.walk(folder):
        for f in sorted(files):
            if f.endswith(SOURCE):
                yield os.path.join(dirpath, f)


def yaml_clips(path):
    """The clip names of a content file: the keys under its top-level `clips:`."""
    names, inside = set(), False
    with open(path, encoding="utf-8") as f:
        for line in f:
            if CLIPS_KEY.match(line):
                inside = True
            elif inside and line.strip() and not line.startswith(" "):
                inside = False
            elif inside and (m := CLIP.match(line)):
                names.add(m.group("name").strip().strip('"'))
    return names


def lines(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            yield number, COMMENT.sub("", line)


def uses(path):
    """(line, owner, name) of every stage the file compares or sets by name."""
    for number, line in lines(path):
        for form in FORMS:
            for m in form.finditer(line):
                yield number, m.group("owner"), m.group("name")
        for m in LISTED.finditer(line):
            for name in re.findall(r'"([^"\\]*)"', m.group("list")):
                yield number, m.group("owner"), name


def arguments(text, start):
    """The top-level arguments of the call whose parenthesis opens before `start`."""
    args, depth, current = [], 0, ""
    for ch in text[start:]:
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            if depth == 0:
                break
            depth -= 1
        elif ch == "," and depth == 0:
            args.append(current)
            current = ""
            continue
        current += ch
    args.append(current)
    return [a.strip() for a in args]


def calls(path):
    """(line, stage argument, clip argument or None) of every stage start by name."""
    for number, line in lines(path):
        for m in STARTED.finditer(line):
            args = arguments(line, m.end())
            clip = args[1] if len(args) > 1 and LITERAL.fullmatch(args[1]) else None
            yield number, args[0], clip


def started(path, clips):
    """The stages the file starts or sets by name: the names in a stage start's first argument, or in
    the initialiser of the variable it names (`const char* stage = a ? "x" : "y";`, `段[] = {...}`),
    攻击状态 = "...", and the stage of a row {"stage", "clip"} whose clip is one of `clips`."""
    names, variables = set(), set()
    for _, stage, _ in calls(path):
        names.update(LITERAL.findall(stage))
        if not LITERAL.search(stage) and (m := IDENT.match(stage)):
            variables.add(m.group(1))
    with open(path, encoding="utf-8") as f:
        text = COMMENT_BLOCK.sub("", f.read())
    for var in variables:
        for m in re.finditer(r"(?<![\w\u0080-\uffff])" + re.escape(var) + r"\s*(?:\[[^\]]*\])?\s*=(?!=)([^;]*);", text):
            names.update(LITERAL.findall(m.group(1)))
    for _, line in lines(path):
        names.update(m.group("name") for m in SET.finditer(line))
        names.update(m.group("stage") for m in PAIR.finditer(line) if m.group("clip") in clips)
    return names


def played(path):
    """(line, clip) of every clip a stage start names by name."""
    for number, stage, clip in calls(path):
        if clip:
            yield number, clip.strip('"')
        elif LITERAL.fullmatch(stage):
            yield number, stage.strip('"')


def table_rows(path):
    names = set()
    for _, line in lines(path):
        names.update(m.group("name") for m in ROW.finditer(line))
    return names


def fighter_folders(root):
    roster = os.path.join(root, "roster")
    for group in sorted(os.listdir(roster)):
        group_dir = os.path.join(roster, group)
        if not os.path.isdir(group_dir):
            continue
        for name in sorted(os.listdir(group_dir)):
            folder = os.path.join(group_dir, name)
            if os.path.isdir(folder):
                yield folder
        if any(f.endswith(SOURCE) for f in os.listdir(group_dir)):
            yield group_dir  # a group's own sources (a placeholder fighter)


def content_folder(root, folder):
    fighters = os.path.join(root, "content", "fighters")
    candidates = [os.path.basename(folder)] + [os.path.splitext(f)[0] for f in sorted(os.listdir(folder))]
    for c in candidates:
        path = os.path.join(fighters, c)
        if os.path.isdir(path) or os.path.isfile(path + ".yaml"):
            return path
    return None


def content_clips(path):
    clips = set()
    if path and os.path.isfile(path + ".yaml"):
        clips |= yaml_clips(path + ".yaml")
    if path and os.path.isdir(path):
        for f in sorted(os.listdir(path)):
            if f.endswith(".yaml"):
                clips |= yaml_clips(os.path.join(path, f))
    return clips


def framework_stages(root):
    """The stages fighter/基础阶段.h names (`inline constexpr char 出场[] = "出场";`)."""
    path = os.path.join(root, "fighter", "基础阶段.h")
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return set(re.findall(r'constexpr\s+char\s+[^\s\[]+\[\]\s*=\s*"([^"\\]*)"', f.read()))


def check(root):
    """The faults as lines "file:line: ..."."""
    root = os.path.abspath(root)
    base_clips = yaml_clips(os.path.join(root, "content", "fighters", "base.yaml"))
    base = base_clips | {"无"} | framework_stages(root)
    for top in FRAMEWORK:
        for path in sources(os.path.join(root, top)):
            base |= started(path, base_clips)

    own = {}
    for folder in fighter_folders(root):
        files = [os.path.join(folder, f) for f in sorted(os.listdir(folder)) if f.endswith(SOURCE)]
        if not files:
            continue
        clips = content_clips(content_folder(root, folder)) | base_clips
        for path in files:
            clips |= table_rows(path)
        stages = clips | base
        for path in files:
            stages |= started(path, clips)
        own[folder] = (files, clips, stages)
    anyone = set(base).union(*(stages for _, _, stages in own.values()))

    faults, known = [], set()

    def refuse(path, number, name, what):
        where = os.path.relpath(path, root)
        if (where, name) in KNOWN:
            known.add((where, name))
        else:
            faults.append('%s:%d: "%s" is %s' % (where, number, name, what))

    for top in FRAMEWORK:
        for path in sources(os.path.join(root, top)):
            for number, owner, name in uses(path):
                if name not in (anyone if owner else base):
                    refuse(path, number, name, "no stage of any fighter" if owner else "no stage of the framework")
    for folder, (files, clips, stages) in own.items():
        whose = os.path.relpath(folder, root) + "/"
        for path in files:
            for number, owner, name in uses(path):
                if name not in (anyone if owner else stages):
                    refuse(path, number, name, "no stage of any fighter" if owner else
                           "no stage of " + whose + " (none of its clips, frame-table rows or started stages, "
                           "nor the framework's)")
            for number, clip in played(path):
                if clip not in clips:
                    refuse(path, number, clip, "no clip of " + whose + " (nor of its frame tables)")
    for where, name in sorted(set(KNOWN) - known):
        if os.path.exists(os.path.join(root, where)):
            faults.append('%s: "%s" is listed as naming no stage, but no longer does: take it off the list'
                          % (where, name))
    return faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    faults = check(sys.argv[1])
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
