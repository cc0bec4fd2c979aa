// Jastrel's frame script: what each clip's frame labels do, and every box those labels spawn.
#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/organisation/Jastrel/Jastrel.h"
#include "roster/organisation/Jastrel/Jastrel特效脚本.h"
#include "roster/阶段内消失.h"

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;

constexpr 效 无{"暂无", 0, "受击动作"};
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 浮(float a, const char* 动作 = "空中受击1") { return {"浮空", a, 动作}; }
constexpr 效 僵(float a, const char* 动作 = "地面受击1") { return {"僵直", a, 动作}; }

// Positional values make the argument order matter: 普攻1段 passes 4, 12, 1.5, 7, 0.12 and 170 for
// dx, width, depth, height, duration and damage, and two swapped floats still compile. The height
// band starts at 0, the push is horizontal, and a held target gets 无 until 破 replaces it.
constexpr 行 B(const char* 说明, 框跟随值 跟随, float dx, float 宽, float 深, float 高, float 持续, int 伤害, int 强度, const char* 豆,
              效 浮空, 效 站立, 效 躺地, int 击强, float 击速, float 击阻, float 卡肉, float 自卡, 抖动类型值 震, int 震度, int 音效,
              const char* 火花, int 火度) {
    return 行{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
            .高度 = {false, 0, 高}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 击强, 击速, 击阻}, .卡肉 = 卡肉,
            .自身卡肉 = 自卡, .抖动 = {震, 震度}, .音效 = 音效, .火花 = {火花, 火度}, .被抓 = 无};
}
// Works on a copy, so it can wrap B inside a constant. The effect for a held target goes in
// together with the hold's flag, which has to be the one a grab row set: 普攻4段 names k抓1 from k普3.
constexpr 行 破(行 r, 效 抓取, const char* 标志) { r.被抓 = 抓取; r.破抓标志 = 标志; return r; }
constexpr 行 吸(行 r, const char* k, float x, float t, float v) { r.吸附 = {k, x, t, v}; return r; }

// One 标志 fills both 抓取标志 and 破抓标志, so the grab and the hit that answers it share a name. 持续 is how
// long the box lasts, fixed at 0.2; 抓取时间 is the hold itself, 0.5 for k普3 and 10 for k奥5.
constexpr 抓 G(const char* 说明, float dx, float 宽, float 深, float 高, int 伤害, const char* 豆, bool 对地, const char* 标志, float 抓高,
              const char* 动作, float 时间, float 偏移, 抖动类型值 震, int 震度, int 音效, const char* 火花 = "暂无", int 火度 = 0) {
    return 抓{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 2, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 深,
            .高度 = {false, 0, 高}, .对地 = 对地, .抓取标志 = 标志, .对抓取效果 = "跟随抓取", .抓取高度 = 抓高, .受击动作 = 动作, .抓取时间 = 时间,
            .破抓标志 = 标志, .偏移 = 偏移, .抖动 = {震, 震度}, .音效 = 音效, .火花 = {火花, 火度}, .持续 = 0.2f};
}

constexpr 框跟随值 底 = "跟随底座";
constexpr 框跟随值 定 = "不跟随";
// These flags tie a grab to the hits that answer it. k抓1 runs from 普攻3段 to 普攻4段 and the first hit
// of 普攻5段, k抓2 from the slam of 普攻5段 to its last hit and the dive hits, k抓3 from 二技能 into the pool
// plunge, k抓4 within the pool attack, k抓5 within 奥义.
constexpr const char* k抓1 = "Jastrel普攻抓取";
constexpr const char* k抓2 = "Jastrel普攻抓取2";
constexpr const char* k抓3 = "Jastrel普攻抓取3";
constexpr const char* k抓4 = "Jastrel普攻抓取4";
constexpr const char* k抓5 = "Jastrel普攻抓取5";

constexpr 行 k普1 = B("普攻1段", 底, 4, 12, 1.5f, 7, 0.12f, 170, 0, "普攻", 飞(7), 僵(0.6f), 飞(8), 0, 8, 10, 0, 0, "上下", 1, 0, "斩击", 1);
constexpr 行 k普2a = 吸(B("普攻2段", 底, 1.7f, 9.7f, 1.5f, 6, 0.15f, 80, 0, "普攻", 浮(2, "空中受击2"), 僵(0.6f, "地面受击2"), 飞(5, "空中受击2"), 0, 10,
                         8, 0, 0, "单次", 1, 1, "斩击", 1), "水平吸附", 2.5f, 0.1f, 10);
constexpr 行 k普2b = 吸(B("普攻2段", 底, 2.7f, 9.7f, 1.5f, 6, 0.15f, 80, 0, "普攻", 飞(5), 僵(0.6f, "地面受击2"), 飞(5), 0, 10, 8, 0.1f, 0, "单次", 1, 1,
                         "斩击", 1), "水平吸附", 1.5f, 0.1f, 10);
constexpr 抓 k普3 = G("普攻3段", 2.5f, 12, 1.5f, 7, 150, "普攻", false, k抓1, 1, "抓取受击1", 0.5f, 1.5f, "单次", 2, 2);
constexpr 行 k普4 = 破(B("普攻", 定, 3, 8, 2, 7, 0.2f, 100, 0, "普攻", 飞(11), 飞(12), 飞(12), 0, 30, 7, 0.2f, 0.15f, "定格", 1, 3, "打击", 4), 飞(10),
                     k抓1);
constexpr 行 k普5a = 破(B("普攻", 定, 3, 12, 2, 12, 0.2f, 130, 0, "普攻", 飞(11), 飞(12), 飞(12), 0, 10, 5, 0.2f, 0.15f, "单次", 2, 4, "打击", 4),
                      飞(10), k抓1);
constexpr 抓 k普5抓 = [] {
    抓 r = G("普攻3段", 0, 12, 2, 12, 150, "普攻", false, k抓2, 0, "空中受击1", 1.5f, 1.5f, "暂无", 0, 4);
    r.抓取回调 = "Jastrel普攻5段抓取";
    return r;
}();
constexpr 行 k普5b = 破(B("普攻", 定, 3, 10, 2, 10, 0.2f, 250, 0, "普攻", 飞(14), 飞(16), 飞(16), 0, 20, 5, 0.2f, 0.05f, "定格", 1, 4, "打击", 4),
                      飞(17), k抓2);
constexpr 行 k潜水 = 破(B("普攻", 底, -1, 10, 2.1f, 6, 0.2f, 80, 0, "普攻", 飞(5), 飞(6), 飞(6), 0, 5, 5, 0.1f, 0, "单次", 1, 7, "打击", 4), 无, k抓2);
constexpr 行 k出水 = 破(B("普攻", 底, 0, 7, 2.1f, 6, 0.2f, 80, 0, "普攻", 飞(8), 飞(9), 飞(9), 0, 5, 5, 0.1f, 0, "单次", 1, 7, "打击", 4), 无, k抓2);
constexpr 抓 k二0 = G("二技能", 0, 16, 2.2f, 10, 50, "二技能", true, k抓3, 8, "空中受击1", 1.5f, 2.5f, "单次", 1, 6);
constexpr 行 k二4 = B("二技能", 底, 1.5f, 12, 2, 7, 0.1f, 50, 1, "二技能", 浮(3.5f), 僵(0.7f), 浮(3.5f, "受击动作"), 0, 5, 15, 0.05f, 0, "单次", 1, 6,
                     "打击", 1);
constexpr 抓 k二5 = G("二技能", 0, 12, 2.1f, 10, 150, "二技能", true, k抓3, 3, "空中受击1", 1.5f, 2.5f, "单次", 1, 8);
constexpr 行 k二7 = 破(B("二技能", 底, 0, 16, 2.3f, 10, 0.2f, 600, 1, "二技能", 飞(11), 飞(11), 飞(11), 0, 10, 15, 0.2f, 0, "暂无", 0, 8, "打击", 1),
                     飞(11), k抓3);
constexpr 抓 k二8 = G("二技能", 0, 16, 2.2f, 10, 150, "二技能", true, k抓3, 2, "空中受击1", 1.5f, 2.5f, "单次", 1, 8);
constexpr 行 k二9 = [] {
    行 r = k二4;
    r.伤害 = 100;
    return r;
}();
constexpr 行 池入(const char* 豆) {
    return 吸(破(B(豆, 底, 0, 12, 2.7f, 13, 0.15f, 40, 1, 豆, 浮(3), 浮(3), 浮(3), 0, 5, 15, 0.05f, 0, "暂无", 0, 6, "打击", 1), 无, k抓3), "中心吸附",
             0, 0.2f, 80);
}
constexpr 行 池攻0(const char* 豆) {
    return 吸(破(B(豆, 底, 0, 12, 2.3f, 4, 0.1f, 50, 1, 豆, 浮(2), 飞(5), 飞(5), 2, 5, 15, 0, 0, "暂无", 0, 8, "打击", 1), 无, k抓3), "中心吸附", 0,
             0.15f, 60);
}
// Takes hold under k抓4 with a time of 1.5. 池攻2 names that flag and throws the held target at 5;
// 池攻3 names no flag and launches at 11 or 13.
constexpr 抓 池攻1(const char* 豆) {
    抓 r = G(豆, 0, 15, 2.7f, 10, 350, 豆, true, k抓4, 3, "空中受击1", 1.5f, 0, "暂无", 0, 8, "斩击", 1);
    return r;
}
constexpr 行 池攻2(const char* 豆) {
    return 破(B(豆, 底, 0, 12, 2.5f, 8, 0.1f, 150, 1, 豆, 飞(5), 飞(5), 飞(5), 1, 15, 15, 0.05f, 0, "暂无", 0, 9, "斩击", 3), 飞(5), k抓4);
}
constexpr 行 池攻3(const char* 豆) {
    return B(豆, 底, 0, 12, 2.5f, 8, 0.1f, 150, 1, 豆, 飞(11), 飞(13), 飞(13), 1, 15, 15, 0.05f, 0, "暂无", 0, 9, "斩击", 3);
}
constexpr 行 k奥4 = 破(B("奥义", 底, 0, 30, 4.5f, 15, 0.15f, 160, 1, "奥义", 飞(3), 飞(5), 飞(5), 1, 5, 15, 0.05f, 0, "暂无", 0, 0, "属性", 3), 无, k抓5);
// The hold time of 10 far exceeds the 1.5 or less of the other grabs, so the release is left to
// k奥6, which names k抓5 and throws a held target at 13.
constexpr 抓 k奥5 = G("奥义", 0, 33, 4.5f, 12, 300, "奥义", true, k抓5, 4, "空中受击1", 10, 2, "暂无", 0, 8, "斩击", 3);
constexpr 行 k奥6 = [] {
    行 r = 破(B("奥义", 底, 0, 32, 4.5f, 12, 0.2f, 900, 1, "奥义", 飞(3), 飞(3), 飞(3), 1, 25, 15, 2, 0.1f, "暂无", 0, 8, "斩击", 3), 飞(13), k抓5);
    r.命中滤镜 = "闪白";
    return r;
}();
constexpr 行 k奥7 = [] {
    行 r = B("奥义", 底, 0, 32, 4.5f, 12, 0.2f, 250, 1, "奥义", 飞(6), 飞(7), 飞(7), 1, 15, 10, 0.2f, 0, "暂无", 0, 9, "斩击", 3);
    r.命中滤镜 = "闪白";
    r.命中回调 = "彩蛋检测";
    return r;
}();

// Serves as a distance factor and is cast to int for spawn directions, so it has to be a whole 1
// or -1; 0.9 would become 0 in the cast.
float 朝向(const Jastrel& j) { return j.攻击方向.x; }
engine::Vec3 底座(const Character& c) { return c.底座位置 ? c.底座位置->position() : engine::Vec3{}; }
using 镜头效果::抖动;

// dx counts forward: with the base at x 10, facing -1 and dx 3, the effect appears at 7. The
// callers that use the result test it for null first.
engine::GameObject* 特效(Jastrel& j, int 序号, const char* clip, float dx) {
    const engine::Vec3 b = 底座(j);
    return j.生成攻击特效(j.技能特效(序号), {b.x + dx * 朝向(j), b.y}, {1, 1}, static_cast<int>(朝向(j)), clip, &j, j.角色归属, "暂无",
                          0);
}
// dx is a plain world offset, so a caller who wants it ahead of the fighter multiplies by 朝向, as
// 奥义 does with 0.8. Without the shared event object the close-up is skipped.
void 特写(Jastrel& j, float dx, float dy, float v, float t, float z, float zs) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    const engine::Vec3 p = j.角色位置 ? j.角色位置->position() : 底座(j);
    d->镜头特写不限位({p.x + dx, p.y + dy, 0}, v, t, z, zs);
}

void 池入事件(Jastrel& j, int f, bool two) {
    const char* 豆 = two ? "二技能" : "一技能";
    if (f == 1) (two ? j.二技能移动水潭 : j.一技能移动水潭) = true;
    else if (f == 2) {
        j.播放音效(16);
        抖动("单次", 1);
        j.生成攻击框(池入(豆));
    } else if (f == 5) {
        j.播放音效(16);
    }
}
// Labels 0 to 3 pull, grab, hit and launch for 50, 350, 150 and 150 damage, 700 in all for a
// target caught by the whole run.
void 池攻事件(Jastrel& j, int f, bool two) {
    const char* 豆 = two ? "二技能" : "一技能";
    switch (f) {
    case 0: 抖动("单次", 1); j.生成攻击框(池攻0(豆)); break;
    case 1: j.播放音效(19); 抖动("定格", 1); j.生成抓取框(池攻1(豆)); break;
    case 2: 抖动("上下", 1); j.生成攻击框(池攻2(豆)); break;
    case 3: j.生成攻击框(池攻3(豆)); break;
    // The plunge's invincibility has no timer, so it needs this explicit end.
    case 4: j.结束持续无敌(); break;
    // Leaves the dive with the same two writes as 离开潜水, which is private and out of reach here.
    // The 0.4 then allows a new dive for a short while.
    case 100:
        j.特殊形态 = "暂无";
        j.潜水计数 = 0;
        j.普攻下一段可接(1);
        j.可下海计数 = 0.4f;
        break;
    default: break;
    }
}
// The label and the pool are template arguments, so the row needs no capture. The label is thus
// written twice: the row's number decides when it runs, F what it does, and the two must agree.
template <int F, bool Two>
void 池入行(Jastrel& j) { 池入事件(j, F, Two); }
template <int F, bool Two>
void 池攻行(Jastrel& j) { 池攻事件(j, F, Two); }

// Rows are matched by clip name and label, so a misspelt clip name still compiles but its row
// doesn't run. Label 100 refills 可下海计数 in the skill clips, with 0.4, or 2 after 一技能强者.
const 帧事件行<Jastrel> k帧表[] = {
    {"出场", 0, [](Jastrel& j) { j.播放音效(24); }},
    {"普攻1段", 1, [](Jastrel& j) { j.生成攻击框(k普1); 抖动("上下", 1); }},
    {"普攻1段", 5, [](Jastrel& j) { j.播放音效(0, 1); }},
    {"普攻2段", 1, [](Jastrel& j) { j.水平冲刺(3, 20, 20); j.播放音效(2, 3); }},
    {"普攻2段", 2, [](Jastrel& j) { j.生成攻击框(k普2a); }},
    {"普攻2段", 3, [](Jastrel& j) { j.生成攻击框(k普2b); }},
    {"普攻3段", 1, [](Jastrel& j) { j.生成抓取框(k普3); j.播放音效(4, 5); j.水平冲刺(2, -20, 25); }},
    {"普攻4段", 1, [](Jastrel& j) { j.播放音效(6, 7); j.生成攻击框(k普4); }},
    {"普攻5段", 0,
     [](Jastrel& j) {
         // Cleared before the slam so that a catch from an earlier use can't count. Label 5 tests
         // it: if it is still false, the clip skips to 115.
         j.普攻5段抓取 = false;
         j.播放音效(7, 6);
         j.生成攻击框(k普5a);
         j.水平冲刺(6, 30, 15);
         j.起跳(10, 30, 20);
     }},
    {"普攻5段", 1, [](Jastrel& j) { j.起跳(10, -40, 20); }},
    {"普攻5段", 2, [](Jastrel& j) { 抖动("上下", 1); j.播放音效(9, 8); j.落地(); j.生成抓取框(k普5抓); }},
    {"普攻5段", 3, [](Jastrel& j) { j.播放音效(10, 11); j.生成攻击框(k普5b); 抖动("上下", 2); }},
    {"普攻5段", 4, [](Jastrel& j) { j.可下海计数 = 0.4f; }},
    {"普攻5段", 5, [](Jastrel& j) { if (!j.普攻5段抓取) j.攻击转阶段("普攻5段", "普攻5段", 115, false); }},
    {"普攻潜水", 0,
     [](Jastrel& j) {
         // The leap starts upward with 10 and label 1 turns it down with -25. 潜水计数 gets its 3 at
         // label 2, on landing, so the dive's time isn't spent in the air.
         j.水平冲刺(6, 40, 20);
         j.起跳(10, 10, 20);
         j.播放音效(25);
         j.定时无敌(0.3f);
     }},
    {"普攻潜水", 1, [](Jastrel& j) { j.起跳(10, -25, 20); }},
    {"普攻潜水", 2, [](Jastrel& j) { j.潜水计数 = 3; j.落地(); j.生成攻击框(k潜水); }},
    {"普攻出水", 0,
     [](Jastrel& j) {
         j.播放音效(6, 7);
         j.生成攻击框(k出水);
         j.水平冲刺(4, 40, 10);
         j.起跳(10, 20, 20);
     }},
    {"普攻出水", 1, [](Jastrel& j) { j.起跳(10, -25, 20); }},
    {"普攻出水", 2, [](Jastrel& j) { j.落地(); }},
    {"一技能1段", 1, [](Jastrel& j) { j.播放音效(12); 特效(j, 0, "Jastrel一技能水集中", 0); }},
    {"一技能1段", 2, [](Jastrel& j) { j.一技能是否可长按 = true; }},
    {"一技能1段", 3, [](Jastrel& j) { j.一技能是否可长按 = false; }},
    {"一技能1段", 100, [](Jastrel& j) { j.可下海计数 = 0.4f; }},
    {"一技能长按", 1,
     [](Jastrel& j) {
         j.播放音效(13);
         j.一技能长按时间 = 0;
         j.一技能是否长按 = false;
         // Dropped before the spawn, so a failed spawn leaves no shark to steer instead of the one
         // from the last use.
         j.一技能鲨鱼 = nullptr;
         if (engine::GameObject* o = 特效(j, 4, "Jastrel一技能鲨鱼特效", 3))
             j.一技能鲨鱼 = o->GetComponentInChildren<Jastrel特效脚本>(true);
     }},
    {"一技能长按", 2, [](Jastrel& j) { j.一技能是否长按 = true; }},
    {"一技能长按", 3, [](Jastrel& j) { j.一技能长按 = false; }},
    {"一技能长按", 4, [](Jastrel& j) { j.一技能长按 = true; }},
    {"一技能长按", 100, [](Jastrel& j) { j.普攻下一段可接(1); j.可下海计数 = 0.4f; }},
    {"一技能强者", 1, [](Jastrel& j) { j.播放音效(13); j.一技能长按时间 = 0; j.一技能是否长按 = false; }},
    {"一技能强者", 2, [](Jastrel& j) { 特效(j, 4, "Jastrel强者一技能鲨鱼特效", 3); }},
    {"一技能强者", 100, [](Jastrel& j) { j.普攻下一段可接(1); j.可下海计数 = 2; }},
    {"二技能1段", 0, [](Jastrel& j) { j.水平冲刺(16, 65, 30); j.生成抓取框(k二0); }},
    {"二技能1段", 1,
     [](Jastrel& j) {
         const engine::Vec3 b = 底座(j);
         if (const engine::GameObject* tpl = j.技能特效(1))
             j.生成纯特效({.特效 = tpl, .生成位置 = {b.x, b.y}, .水平方向 = static_cast<int>(朝向(j)), .动画 = "Jastrel水花特效", .绑定角色 = &j});
         if (j.强化形态 == "强者") {
             // The strong variant jumps to 18 of the same clip once: the first arrival sets the
             // count to 1, and a later one finds 1 and plays on, which keeps the jump from
             // repeating.
             if (j.强者二技能计数 == 0) {
                 j.强者二技能计数 = 1;
                 j.攻击转阶段("二技能1段", "二技能1段", 18);
             }
         } else {
             j.水平冲刺(5, 20, 20);
             j.起跳(3, 20, 25);
         }
     }},
    {"二技能1段", 2, [](Jastrel& j) { j.起跳(5, -15, 25); }},
    {"二技能1段", 3, [](Jastrel& j) { j.落地(); }},
    {"二技能1段", 4, [](Jastrel& j) { j.生成攻击框(k二4); }},
    {"二技能1段", 5, [](Jastrel& j) { j.生成抓取框(k二5); }},
    {"二技能1段", 7,
     [](Jastrel& j) {
         j.播放音效(18, 17);
         j.生成攻击框(k二7);
         抖动("定格", 1);
         // The old pool is sent to its closing part while it can still be reached. When it ends it
         // compares itself with 二技能水潭, so it doesn't clear the reference to the new pool.
         if (Jastrel特效脚本* old = j.水潭二()) old->水潭销毁(1);
         j.二技能水潭 = nullptr;
         if (engine::GameObject* o = 特效(j, 2, "Jastrel2技能水潭", 0)) j.二技能水潭 = o->GetComponentInChildren<Jastrel特效脚本>(true);
     }},
    {"二技能1段", 8, [](Jastrel& j) { j.生成抓取框(k二8); }},
    {"二技能1段", 9, [](Jastrel& j) { 阶段内定时无敌(j, 1.1f); j.生成攻击框(k二9); j.二技能是否可长按 = true; }},
    {"二技能1段", 10, [](Jastrel& j) { j.二技能是否可长按 = false; }},
    {"二技能1段", 15, [](Jastrel& j) { j.播放音效(14, 15); }},
    {"二技能1段", 51, [](Jastrel& j) { if (j.强化形态 == "强者") j.四面瞬移(0, 0, 0.9f); }},
    {"二技能1段", 100, [](Jastrel& j) { j.普攻下一段可接(1); j.可下海计数 = 0.4f; }},
    {"水潭潜水", 1, 池入行<1, false>}, {"水潭潜水", 2, 池入行<2, false>}, {"水潭潜水", 5, 池入行<5, false>},
    {"水潭潜水2", 1, 池入行<1, true>}, {"水潭潜水2", 2, 池入行<2, true>}, {"水潭潜水2", 5, 池入行<5, true>},
    {"潜水1技能", 0, 池攻行<0, false>}, {"潜水1技能", 1, 池攻行<1, false>}, {"潜水1技能", 2, 池攻行<2, false>},
    {"潜水1技能", 3, 池攻行<3, false>}, {"潜水1技能", 4, 池攻行<4, false>}, {"潜水1技能", 100, 池攻行<100, false>},
    {"潜水2技能", 0, 池攻行<0, true>}, {"潜水2技能", 1, 池攻行<1, true>}, {"潜水2技能", 2, 池攻行<2, true>},
    {"潜水2技能", 3, 池攻行<3, true>}, {"潜水2技能", 4, 池攻行<4, true>}, {"潜水2技能", 100, 池攻行<100, true>},
    {"奥义", 1, [](Jastrel& j) { j.时停(1.2f); }},
    {"奥义", 2, [](Jastrel& j) { j.播放音效(20); 特写(j, 0, 3, 20, 8, 0.7f, 20); }},
    {"奥义", 3, [](Jastrel& j) { j.持续无敌(); 特写(j, 朝向(j) * 0.8f, 5.4f, 20, 4.4f, 1.4f, 20); }},
    {"奥义", 4, [](Jastrel& j) { 抖动("单次", 1); j.生成攻击框(k奥4); }},
    {"奥义", 5, [](Jastrel& j) { j.播放音效(23); 抖动("定格", 1); j.生成抓取框(k奥5); }},
    {"奥义", 6, [](Jastrel& j) { j.播放音效(21); 抖动("上下", 3); j.生成攻击框(k奥6); }},
    {"奥义", 7, [](Jastrel& j) { 抖动("定格", 3); j.生成攻击框(k奥7); }},
    {"奥义", 8, [](Jastrel& j) { j.结束持续无敌(); j.播放音效(22); j.播放音效(23); }},
};

}  // namespace

// The shared handling runs first and 当前动画名 is read after it, so a clip change made there decides
// which rows are looked up.
void Jastrel::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    执行帧事件<Jastrel>("Jastrel帧表", k帧表, *this, 当前动画名, 触发帧);
}
