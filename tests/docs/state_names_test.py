#!/usr/bin/env python3
"""Fighter states by name, refused before they run. A hit state (受击状态) written as a literal that
names none does not compile, and a text known only at run time does not reach it; the framework's
own attack stages are names of fighter/基础阶段.h, so a misspelt one does not compile; an attack stage a
fighter's sources compare or start that is no stage of that fighter fails
tests/docs/check_stage_names.py with the file, the line and the name (on a scratch tree).

    state_names_test.py ROOT CXX
"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile

MISSPELT = "不是受击状态的名称"  # what the compiler names for a literal that is no hit state

# A function body over `Character& c` (the fighter's own field) and `std::string text`; the reason a
# refusal must give (MISSPELT for a misspelt name, "" for any error), or None: builds.
HIT_CASES = [
    ('return c.受击状态 != "无";', None),
    ('c.受击状态 = "浮空"; return c.受击状态 == "浮空";', None),
    ('return c.受击状态 == 受击态::死亡 || c.受击状态 == "僵直" || c.受击状态 == "躺地" || c.受击状态 == "抓取";', None),
    ('return Character::属于(c.受击状态, {"抓取", "无", "死亡"});', None),
    ('return c.受击状态.名称() == text;', None),  # the text for a log is there
    ('return c.受击状态 != "无 ";', MISSPELT),
    ('return c.受击状态 == "倒地";', MISSPELT),
    ('return "浮 空" == c.受击状态;', MISSPELT),
    ('c.受击状态 = "躺下"; return true;', MISSPELT),
    ('c.受击状态 = ""; return true;', MISSPELT),
    ('return Character::属于(c.受击状态, {"抓取", "无x"});', MISSPELT),
    ('return c.受击状态 == text;', ""),  # no comparison with a text read at run time
    ('c.受击状态 = text; return true;', ""),
    ('c.受击状态 = text.c_str(); return true;', ""),
    ('return 状态是(c.受击状态, "无");', ""),  # the text comparison does not take it
    ('const std::string& s = c.受击状态; return s.empty();', ""),
    # the framework's own attack stages, by name
    ('c.攻击状态 = 基础阶段::出场; return 状态是(c.攻击状态, 基础阶段::无) || c.攻击状态 == 基础阶段::替身;', None),
    ('return 状态是(c.攻击状态, 基础阶段::出厂);', ""),
    ('c.攻击状态 = 基础阶段::起立; return true;', ""),
]

BASE_YAML = """template: 基础角色
clips:
  待机: {frames: 30, loop: true}
  替身:
    frames: 12
  秘卷通灵: {frames: 30}
"""
FRAMEWORK_SOURCE = """void Character::使用秘卷() { 攻击转阶段("秘卷", ScrollClip(*this), 0); }
bool Character::空闲() const { return 攻击状态 == "无" || 攻击状态 == "替身"; }
"""
SCRATCH_YAML = """template: Scratch
clips:
  普攻1段: {frames: 18}
  一技能:
    frames: 30
    events: ["30 攻击结束"]
"""
OTHER_YAML = "template: Other\nclips:\n  其他招: {frames: 18}\n"
SCRATCH = "roster/village/Scratch/Scratch.cpp"
OWN = 'no stage of roster/village/Scratch/'

# (file, its lines, what the check must name, or None: passes)
STAGE_CASES = [
    (SCRATCH, 'if (攻击状态 == "普攻1段") 按下();', None),
    (SCRATCH, 'if (攻击状态 == "普攻1断") 按下();', OWN),
    (SCRATCH, 'if (攻击状态 != "无 ") 按下();', OWN),
    (SCRATCH, 'if ("普攻1断" == 攻击状态) 按下();', OWN),
    (SCRATCH, 'if (攻击状态副本 == "一技") 按下();', OWN),
    (SCRATCH, 'if (状态是(攻击状态, "普攻2段")) 按下();', OWN),
    (SCRATCH, 'if (属于(攻击状态, {"普攻1段", "一技能2"})) 按下();', OWN),
    (SCRATCH, '攻击状态 = "无"; if (攻击状态 == "替身" || 攻击状态 == "秘卷") 按下();', None),  # the framework's
    (SCRATCH, '// if (攻击状态 == "普攻1断") 按下();', None),
    # a stage of its own name started on a clip, by a literal, a variable or a row
    (SCRATCH, '攻击转阶段("一技能强化", "一技能", 0);\nif (攻击状态 == "一技能强化") 按下();', None),
    (SCRATCH, 'const char* stage = 强 ? "一技能强化" : "一技能";\n攻击转阶段(stage, "一技能", 0);\n'
              'if (攻击状态 == "一技能强化") 按下();', None),
    (SCRATCH, 'constexpr 招 k招[] = {{"一技能火", "一技能"}};\nif (攻击状态 == "一技能火") 按下();', None),
    (SCRATCH, 'if (攻击状态 == "一技能强化") 按下();', OWN),  # started nowhere
    (SCRATCH, 'k.攻击状态 = "一技能防反";\nif (攻击状态 == "一技能防反") 按下();', None),
    (SCRATCH, 'const 帧事件行<S> k表[] = {{"一技能收招", 3, nullptr}};\nif (攻击状态 == "一技能收招") 按下();', None),
    # the clip a start plays
    (SCRATCH, '攻击转阶段("一技能强化", "一技能x", 0);', 'no clip of roster/village/Scratch/'),
    (SCRATCH, '转阶段("普攻2段");', 'no clip of roster/village/Scratch/'),
    (SCRATCH, '转阶段("普攻1段");', None),
    # another fighter's stage: some fighter's
    (SCRATCH, 'if (target->攻击状态 == "其他招") 按下();', None),
    (SCRATCH, 'if (target->攻击状态 == "谁都没有") 按下();', "no stage of any fighter"),
    (SCRATCH, 'if (攻击状态 == "其他招") 按下();', OWN),  # not its own
    # the framework: its own stages, or any fighter's on another fighter
    ("fighter/G.cpp", 'if (攻击状态 == "普攻1段") 按下();', "no stage of the framework"),
    ("fighter/G.cpp", 'if (攻击状态 == "秘卷" || 攻击状态 == "秘卷通灵") 按下();', None),
    ("summon/H.cpp", 'if (owner->攻击状态 == "其他招") 按下();', None),
    ("summon/H.cpp", 'if (owner->攻击状态 == "其它招") 按下();', "no stage of any fighter"),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def compile_case(root, cxx, scratch, number, body):
    source = os.path.join(scratch, "hit%d.cpp" % number)
    write(source, '#include <string>\n#include "fighter/Character.h"\n#include "fighter/状态名.h"\n'
                  '#include "fighter/基础阶段.h"\n'
                  "bool f(Character& c, const std::string& text) { (void)text; %s }\n" % body)
    return subprocess.run([cxx, "-std=c++20", "-fsyntax-only", "-I", root, source], capture_output=True, text=True)


def hit_failures(root, cxx, scratch):
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda c: compile_case(root, cxx, scratch, c[0], c[1][0]), enumerate(HIT_CASES)))
    for (body, reason), r in zip(HIT_CASES, results):
        if reason is None and r.returncode != 0:
            failures.append("%s: refused, expected to build:\n%s" % (body, r.stderr[-2000:]))
        elif reason is not None and r.returncode == 0:
            failures.append("%s: builds, expected a refusal" % body)
        elif reason and reason not in r.stderr:
            failures.append("%s: refused without naming %s:\n%s" % (body, reason, r.stderr[-2000:]))
    return failures


def stage_failures(checker, scratch):
    failures = []
    for number, (path, text, expected) in enumerate(STAGE_CASES):
        root = os.path.join(scratch, "stages%d" % number)
        write(os.path.join(root, "content/fighters/base.yaml"), BASE_YAML)
        write(os.path.join(root, "content/fighters/Scratch/Scratch.yaml"), SCRATCH_YAML)
        write(os.path.join(root, "content/fighters/Other/Other.yaml"), OTHER_YAML)
        write(os.path.join(root, "fighter/Character出招.cpp"), FRAMEWORK_SOURCE)
        write(os.path.join(root, "roster/village/Other/Other.cpp"), "// Other\n")
        source = os.path.join(root, path)
        write(source, "// the case\n" + text + "\n")
        r = subprocess.run([sys.executable, checker, root], capture_output=True, text=True)
        case = "%s: %s" % (path, text.replace("\n", " "))
        if expected is None:
            if r.returncode != 0:
                failures.append("%s: refused, expected to pass: %s" % (case, r.stdout.strip()))
        elif r.returncode == 0:
            failures.append("%s: passed, expected a refusal naming %r" % (case, expected))
        elif expected not in r.stdout or not any(r.stdout.startswith("%s:%d:" % (path, line))
                                                   for line in range(2, 2 + text.count("\n") + 1)):
            failures.append("%s: the message %r does not name the file, the line and %r"
                            % (case, r.stdout.strip(), expected))
    return failures


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root, cxx = os.path.abspath(sys.argv[1]), sys.argv[2]
    checker = os.path.join(root, "tests", "docs", "check_stage_names.py")
    with tempfile.TemporaryDirectory() as scratch:
        failures = hit_failures(root, cxx, scratch) + stage_failures(checker, scratch)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
