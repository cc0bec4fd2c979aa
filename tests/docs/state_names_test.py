#!/usr/bin/env python3
"""Fighter states and service arguments by name, refused before they run. A hit state (受击状态)
written as a literal that names none does not compile, and a text known only at run time does not
reach it; the framework's own attack stages are names of fighter/基础阶段.h, so a misspelt one does
not compile; a pure effect asked of the battle is a record of named fields in their order, and its
follow mode and the screen shake's kind are names of their tables, so a swapped or misspelt argument
does not compile; a box row's follow mode and its shake's kind are names of their tables too, so a
misspelt one, one of another table or a plain text does not compile; the side a panel update or a
damage number names is a name of the sides' table and the icons of a set are named fields, so a side and an icon swapped, two icons swapped, a damage
number's value and critical flag swapped or a misspelt side do not compile; an attack stage a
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

UNKNOWN = "不是已知的名称"  # what the compiler names for a literal that is no follow mode or shake

# The upward services' calls, over `Character& c`, `攻击特效脚本& e`, `const engine::GameObject* tpl`,
# `engine::Vec2 at, size` and `std::string clip`: a pure effect is a record of named fields in their
# order, its follow mode and a shake are names of their tables. Each refusal below built while the
# services took positional lists of texts.
SPAWN = "c.生成纯特效({.特效 = tpl, .生成位置 = at, .生成大小 = size, .水平方向 = 1, .动画 = clip, "
SERVICE_CASES = [
    (SPAWN + '.跟随类型 = "跟随底座", .绑定角色 = &c}); return true;', None),
    (SPAWN + '.绑定角色 = &c, .消失时间 = 0.5f}); return true;', None),
    ('e.生成纯特效({.特效 = tpl, .生成位置 = at, .动画 = "闪", .跟随类型 = 跟随方式::跟随相机, .绑定特效 = &e}); return true;',
     None),
    ('return c.生成纯特效({.特效 = tpl, .生成位置 = at, .动画 = clip, .跟随类型 = at.x > 0 ? 跟随方式::跟随角色 : '
     '跟随方式::不跟随}) != nullptr;', None),
    ('if (战斗接口* d = 战斗接口::当前()) { d->屏幕抖动("上下", 2); } return true;', None),
    ('return 跟随类型值("跟随角色").名称() == "跟随角色" && 抖动类型值::解析(clip) == std::nullopt;', None),
    # the positional lists as they were: a swapped position and size, a swapped clip and follow mode,
    # a misspelt mode
    ('c.生成纯特效(tpl, size, at, 1, clip, "不跟随", &c); return true;', ""),
    ('c.生成纯特效(tpl, at, size, 1, "不跟随", clip, &c); return true;', ""),
    ('c.生成纯特效(tpl, at, size, 1, clip, "不跟", &c, 0.5f); return true;', ""),
    # the record: fields out of their order, a clip in the follow mode's place, a misspelt mode
    ('c.生成纯特效({.特效 = tpl, .生成大小 = size, .生成位置 = at, .动画 = clip}); return true;', ""),
    ('c.生成纯特效({.特效 = tpl, .生成位置 = at, .跟随类型 = "跟随底座", .动画 = clip}); return true;', ""),
    ('c.生成纯特效({tpl, at, size, 1, "跟随底座", clip, &c}); return true;', ""),
    (SPAWN + '.跟随类型 = clip}); return true;', ""),
    (SPAWN + '.跟随类型 = "不跟"}); return true;', UNKNOWN),
    (SPAWN + '.跟随类型 = "跟随抓取"}); return true;', UNKNOWN),  # a box's mode, not an effect's
    # the shake: a misspelt kind, a text read at run time
    ('if (战斗接口* d = 战斗接口::当前()) { d->屏幕抖动("上下 ", 2); } return true;', UNKNOWN),
    ('if (战斗接口* d = 战斗接口::当前()) { d->屏幕抖动(clip, 2); } return true;', ""),
]

# The panel, the floating numbers and the scrolls: a side (控制方, 归属) is a name of the sides'
# table, the icons of a set are fields of a record, a damage number is a record. `面板接口* h`,
# `战斗接口* d` and `秘卷接口* s` are the installed services; each refusal built while they took
# positional lists of texts.
HUD = ("面板接口* h = 面板接口::当前(); 战斗接口* d = 战斗接口::当前(); 秘卷接口* s = 秘卷接口::当前(); "
       "(void)h; (void)d; (void)s; ")
PANEL_CASES = [
    (HUD + 'h->普攻图标更新(&c, "己方", clip); h->冷却UI更新(阵营of(c.角色控制方)); h->连击统计更新("幻分身"); '
     'return true;', None),
    (HUD + 'h->技能图标更新(&c, 阵营of(c.角色控制方), {.一技能 = clip, .奥义 = "奥义"}); '
     'h->秘卷通灵图标更新(&c, 阵营::敌方, {.通灵 = clip}); h->子技能关闭(&c, "敌方", 1); return true;', None),
    ('角色面板::技能图标更新(c, {.一技能 = clip, .二技能 = "", .奥义 = clip}); '
     '角色面板::子技能启用(c, {.子技能二 = clip}); 角色面板::秘卷通灵图标更新(c, {.秘卷 = clip}); return true;', None),
    (HUD + 'd->生成伤害跳字({.伤害值 = 30, .生成位置 = at, .归属 = "敌方", .是否暴击 = true}); s->秘卷(clip, &c); '
     'return 阵营of("幻分身") == 阵营::幻分身 && 阵营of(clip) == 阵营::暂无 && 阵营值("己方").名称() == "己方";', None),
    # a swapped side and icon, a side read at run time that is no name yet, a misspelt side
    (HUD + 'h->普攻图标更新(&c, clip, c.角色控制方); return true;', ""),
    (HUD + 'h->能量条图标更新(&c, "蓝焰", "己方"); return true;', UNKNOWN),
    (HUD + 'h->冷却UI更新(c.角色控制方); return true;', ""),
    (HUD + 'h->冷却UI更新("己放"); return true;', UNKNOWN),
    (HUD + 'h->连击统计更新("敌方 "); return true;', UNKNOWN),
    (HUD + 'h->子技能关闭(&c, "我方", 1); return true;', UNKNOWN),
    (HUD + 'h->保护值UI更新(&c, "", 5); return true;', UNKNOWN),
    # icons in each other's places
    (HUD + 'h->技能图标更新(&c, c.角色控制方, clip, "二技能", "奥义"); return true;', ""),
    (HUD + 'h->子技能启用(&c, c.角色控制方, clip, ""); return true;', ""),
    ('角色面板::技能图标更新(c, "一技能", clip, "奥义"); return true;', ""),
    ('角色面板::秘卷通灵图标更新(c, "", clip); return true;', ""),
    # a damage number: its number and critical flag swapped, its side misspelt
    (HUD + 'const bool crit = at.x > 0; const int n = 30; d->生成伤害跳字(crit, at, "敌方", n); return true;', ""),
    (HUD + 'd->生成伤害跳字(30, at, "敌放", true); return true;', ""),
    # a scroll with the fighter's name in the scroll's place
    (HUD + 's->秘卷(c.角色名称, &c, c.绑定秘卷); return true;', ""),
]

# A box row's follow mode and its shake's kind are names of their tables, over the same arguments:
# a literal that names neither does not compile (one that played as "不跟随" or as no shake before,
# such as "不跟随底座", "" or a spark's kind, included), and a text known only at run time comes in
# through 解析. Each refusal below built while the rows kept both as plain texts.
BOX_CASES = [
    ('攻击框行 r{.说明 = "x", .跟随 = "跟随底座", .抖动 = {"单次", 2}}; c.生成攻击框(r); '
     'return r.跟随 == 框跟随方式::跟随底座 && r.抖动.类型 == 抖动方式::单次;', None),
    ('抓取框行 g{.跟随 = "不跟随", .抖动 = {"两次", 1}}; 墙体框行 w{.跟随 = "跟随底座", .抖动 = {"定格", 1}}; '
     'c.生成抓取框(g); return w.抖动.类型.名称() == "定格" && g.抖动.参数 == 1;', None),
    ('攻击框行 r{.跟随 = at.x > 0 ? 框跟随方式::跟随底座 : 框跟随方式::不跟随, .抖动 = {抖动方式::上下, 3}}; '
     'return 框跟随值::解析(clip, "测试").value_or(框跟随方式::不跟随) == r.跟随;', None),
    ('constexpr auto 抖 = [](攻击框行 r, 抖动类型值 k) { r.抖动 = {k, 1}; return r; }; '
     'constexpr 攻击框行 r = 抖({}, "定格"); return r.抖动.类型 == 抖动方式::定格;', None),
    # a misspelt follow mode, one no box has (an effect's, a grab's effect), one that played as the default
    ('攻击框行 r{.说明 = "x", .跟随 = "跟随底坐"}; c.生成攻击框(r); return true;', UNKNOWN),
    ('抓取框行 g{.跟随 = "跟随角色"}; c.生成抓取框(g); return true;', UNKNOWN),
    ('攻击框行 r{.跟随 = "跟随抓取"}; return r.dx == 0;', UNKNOWN),
    ('攻击框行 r{.跟随 = "不跟随底座"}; return r.dx == 0;', UNKNOWN),
    ('墙体框行 w{.说明 = "墙", .跟随 = ""}; return w.宽 == 0;', UNKNOWN),
    # a follow mode read at run time, or carried in a helper's plain text
    ('攻击框行 r{.跟随 = clip.c_str()}; return r.dx == 0;', ""),
    ('constexpr auto 随 = [](攻击框行 r, const char* f) { r.跟随 = f; return r; }; return 随({}, "跟随底座").dx == 0;', ""),
    # a shake that is no kind: a spark's kind, an empty text, a near miss, text at run time
    ('攻击框行 r{.说明 = "x", .抖动 = {"打击", 1}}; c.生成攻击框(r); return true;', UNKNOWN),
    ('抓取框行 g{.抖动 = {"", 0}}; return g.dx == 0;', UNKNOWN),
    ('墙体框行 w{.抖动 = {"无", 1}}; return w.宽 == 0;', UNKNOWN),
    ('攻击框行 r{.抖动 = {"单次 ", 1}}; return r.dx == 0;', UNKNOWN),
    ('攻击框行 r{.抖动 = {clip.c_str(), 1}}; return r.dx == 0;', ""),
    ('constexpr auto 抖 = [](攻击框行 r, const char* k) { r.抖动 = {k, 1}; return r; }; return 抖({}, "单次").dx == 0;', ""),
    # a spark's kind and a shake's are not one another's
    ('攻击框行::类型参数 火{"打击", 1}; 攻击框行 r{.抖动 = 火}; return r.dx == 0;', ""),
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


def compile_service_case(root, cxx, scratch, number, body):
    source = os.path.join(scratch, "service%d.cpp" % number)
    write(source, '#include <optional>\n#include <string>\n#include "fighter/Character.h"\n'
                  '#include "fighter/战斗服务.h"\n#include "fighter/攻击特效脚本.h"\n#include "fighter/角色面板.h"\n'
                  '#include "fighter/墙体框行.h"\n#include "fighter/抓取框行.h"\n#include "fighter/攻击框行.h"\n'
                  "bool f(Character& c, 攻击特效脚本& e, const engine::GameObject* tpl, engine::Vec2 at, "
                  "engine::Vec2 size, const std::string& clip) {\n"
                  "    (void)c; (void)e; (void)tpl; (void)at; (void)size; (void)clip;\n    %s\n}\n" % body)
    # -Werror as the build has it: clang only warns on designators out of their order.
    return subprocess.run([cxx, "-std=c++20", "-fsyntax-only", "-Wall", "-Wextra", "-Werror", "-I", root, source],
                          capture_output=True, text=True)


def hit_failures(root, cxx, scratch):
    failures = []
    cases = [(compile_case, body, reason) for body, reason in HIT_CASES]
    cases += [(compile_service_case, body, reason) for body, reason in SERVICE_CASES + PANEL_CASES + BOX_CASES]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda c: c[1][0](root, cxx, scratch, c[0], c[1][1]), enumerate(cases)))
    for (_, body, reason), r in zip(cases, results):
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
