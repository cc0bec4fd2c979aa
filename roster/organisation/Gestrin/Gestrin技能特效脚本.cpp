/*
 * Drives the needles, pits, projectiles and puppets that Gestrin's clips spawn. B动画事件 matches the
 * playing clip and label against k帧表, whose rows move the effect and spawn boxes built by the
 * constexpr helpers. Hits return through 命中回调, which applies poison or sets off the ground
 * projectile early. 一技能是否爆炸 is shared between the two paths so that one flight explodes once.
 */
#include "battle/镜头效果.h"
#include "roster/organisation/Gestrin/Gestrin技能特效脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "fighter/负面效果脚本.h"

ENGINE_REGISTER_COMPONENT(Gestrin技能特效脚本);

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 特 = Gestrin技能特效脚本;

constexpr 效 无{"暂无", 0, "受击动作"};
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 浮(float a, const char* 动作 = "空中受击1") { return {"浮空", a, 动作}; }

constexpr 行 B(const char* 说明, float 宽, float 深, float 高, float 持续, int 伤害, int 强度, const char* 豆, 效 浮空, 效 站立, 效 躺地,
              int 击强, float 击速, float 击阻, float 卡肉, 抖动类型值 震, int 震度, int 音效, const char* 火花, int 火度,
              const char* 回调 = "暂无", float dx = 0) {
    // Sets no 击退方向, so the row's default applies. dx comes last and is 0 unless given, because
    // most of these effects hit around their own root.
    return 行{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
            .高度 = {false, 0, 高}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 击强, 击速, 击阻}, .卡肉 = 卡肉,
            .抖动 = {震, 震度}, .音效 = 音效, .火花 = {火花, 火度}, .被抓 = 无, .命中回调 = 回调};
}
constexpr 行 吸(行 r, const char* k, float x, float t, float v) { r.吸附 = {k, x, t, v}; return r; }
constexpr 行 滤(行 r, const char* f) { r.命中滤镜 = f; return r; }
// Replaces the neutral 被抓 entry from B, so a victim held under the given tag is launched out of
// the grab.
constexpr 行 破(行 r, 效 抓取, const char* 标志) { r.被抓 = 抓取; r.破抓标志 = 标志; return r; }

// Built in a lambda that runs at compile time, because B has no parameter for the grabbed reaction
// and the row must stay constexpr.
constexpr 行 k千本1 = [] {
    行 r = 吸(B("普攻4段", 19.5f, 1.5f, 7, 0.15f, 50, 0, "普攻", 浮(2.2f, "空中受击2"), {"僵直", 1.3f, "地面受击2"}, 飞(6, "空中受击2"), 0, 5, 7, 0.05f,
               "单次", 1, 2, "斩击", 1, "中毒效果", 8.5f), "水平吸附", 2.7f, 0.12f, 20);
    r.被抓 = {"暂无", 17, "空中受击1"};
    return r;
}();
constexpr 行 k千本2 = [] {
    行 r = B("普攻4段", 19.5f, 1.5f, 7, 0.15f, 80, 0, "普攻", 飞(9), 飞(12), 飞(12), 0, 5, 10, 0.15f, "单次", 2, 2, "斩击", 1, "中毒效果", 8.5f);
    r.被抓 = {"暂无", 17, "空中受击1"};
    return r;
}();
// The tag must equal the one the fifth normal grabs with, or the pit would not release that
// victim.
constexpr 行 k普坑 = 滤(破(B("普攻5段", 10, 2, 9, 0.15f, 150, 0, "普攻", 飞(14), 飞(16), 飞(16), 0, 5, 15, 0.25f, "定格", 1, 1, "暂无", 0, "中毒效果"),
                        飞(17), "Gestrin5a抓取"), "闪紫");
constexpr 行 k二坑 = 滤(破(B("二技能2段", 13, 2.5f, 9, 0.15f, 200, 1, "二技能", 飞(15), 飞(17), 飞(17), 1, 5, 15, 0.25f, "定格", 2, 1, "暂无", 0,
                          "中毒效果"), 飞(18), "Gestrin二技能抓取"), "闪紫");
// A probe, not a blow: damage is 0 and the box lasts 0.9 while the projectile flies. Its callback
// is what sets off the explosion.
constexpr 行 k地面检测 = [] {
    行 r = B("一技能", 5, 2.5f, 6.5f, 0.9f, 0, 1, "一技能", {"检测", 3.5f, "空中受击1"}, {"检测", 5, "空中受击1"}, {"检测", 5, "空中受击1"}, 1, 0, 0,
             0, "暂无", 0, 0, "暂无", 0, "一技能地面命中", -1);
    // B writes a horizontal knockback into its rows, so it has to be switched off afterwards.
    r.击退.效果 = "暂无";
    return r;
}();
// Shared base of the explosions. Height and the airborne reaction are parameters; variants change
// the rest on a copy.
constexpr 行 爆(float 高, 效 浮空) {
    return 滤(吸(B("一技能", 8, 2.5f, 高, 0.2f, 400, 1, "一技能", 浮空, 飞(12), 飞(12), 1, 2, 10, 0.2f, "暂无", 0, 1, "属性", 1, "中毒效果"),
                 "水平吸附", 0, 0.1f, 15), "闪红");
}
constexpr 行 k地面爆 = 爆(5.5f, 飞(8));
// The airborne blast is narrower and shallower than the shared one, 7 by 2 instead of 8 by 2.5,
// and launches a little less.
constexpr 行 k空中爆 = [] {
    行 r = 爆(8, 浮(2.5f));
    r.宽 = 7;
    r.深 = 2;
    r.站立 = 飞(10);
    r.躺地 = 飞(10);
    return r;
}();
constexpr 行 k余波3(float 高) {
    return B("一技能", 12, 2.5f, 高, 0.2f, 60, 1, "一技能", 浮(3), 飞(5), 飞(5), 1, 3, 10, 0, "单次", 1, 2, "斩击", 1);
}
constexpr 行 k余波4(float 高, float a = 10, float b = 12) {
    return B("一技能", 12, 2.5f, 高, 0.2f, 100, 1, "一技能", 飞(a), 飞(b), 飞(b), 1, 2, 10, 0.15f, "单次", 2, 2, "斩击", 1, "中毒效果");
}
constexpr 抓 组合抓(float dx, float 宽, float 高, int 音效) {
    // 偏移 is the negated dx, so the two cancel: a box at -2.5 holds its victim 2.5 the other way,
    // level with the root.
    return 抓{.说明 = "一技能组合技", .给豆类型 = "一技能", .伤害 = 30, .强度 = 2, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 2,
            .高度 = {false, 0, 高}, .对地 = true, .抓取标志 = "Gestrin组合技抓取", .对抓取效果 = "固定抓取", .抓取高度 = 0.2f,
            .受击动作 = "抓取受击2", .抓取时间 = 2, .破抓标志 = "Gestrin组合技抓取", .偏移 = -dx, .抖动 = {"单次", 2}, .音效 = 音效,
            .火花 = {"打击", 5}, .持续 = 0.2f, .击退 = {"水平击退", 2, 15, 5}};
}
constexpr 行 k组合爆 = [] {
    行 r = 破(爆(5.5f, 飞(8)), 飞(12), "Gestrin组合技抓取");
    return r;
}();
constexpr 行 群傀(int 伤害, 效 浮空, float 站, float 卡肉, 抖动类型值 震, int 震度, int 音效, const char* 回调 = "暂无") {
    return B("奥义", 30, 5, 10, 0.2f, 伤害, 1, "奥义", 浮空, 飞(站), 飞(站), 1, 5, 10, 卡肉, 震, 震度, 音效, "打击", 4, 回调);
}
constexpr 行 k群傀2 = 吸(群傀(150, 浮(3), 8, 0, "单次", 1, 1), "中心吸附", 0, 0.1f, 20);
constexpr 行 k群傀3 = 群傀(150, 飞(6), 10, 0.4f, "单次", 2, 1);
constexpr 行 k群傀4 = [] {
    // The final blow swaps the impact spark that 群傀 fixes for a purple flash filter, so the spark
    // is cleared on the next line.
    行 r = 滤(群傀(200, 飞(12), 14, 0.55f, "定格", 2, 2, "中毒效果"), "闪紫");
    r.火花 = {"暂无", 0};
    return r;
}();

using 镜头效果::抖动;

// Rows here depend on labels firing in clip order: label 1 prepares flags and flight, and the
// later ones explode and trail off.
const 帧事件行<特> k帧表[] = {
    {"普攻千本", 1, [](特& s) { s.生成攻击框(k千本1); }},
    {"普攻千本", 2, [](特& s) { s.生成攻击框(k千本2); }},
    {"普攻毒坑", 1, [](特& s) { s.特效单次限位(0); }},
    {"普攻毒坑", 2, [](特& s) { 抖动("上下", 2); s.生成攻击框(k普坑); }},
    {"二技能毒坑", 1, [](特& s) { s.特效单次限位(0); }},
    {"二技能毒坑", 2, [](特& s) { s.播放音效(3); 抖动("上下", 2); s.生成攻击框(k二坑); }},
    {"一技能地面", 1,
     [](特& s) {
         s.特效限位 = s.是否飞行物 = true;
         // Effects are pooled, so the flag may still be set from an earlier flight and would make
         // the probe's callback do nothing.
         s.一技能是否爆炸 = false;
         s.生成攻击框(k地面检测);
         s.水平移动(18, 60);
     }},
    {"一技能地面", 2,
     [](特& s) {
         s.播放音效(0);
         s.播放音效(2);
         // Also set when the clip arrives here without a hit, so a late probe hit cannot restart
         // the explosion.
         s.一技能是否爆炸 = true;
         s.生成攻击框(k地面爆);
         抖动("单次", 2);
     }},
    {"一技能地面", 3, [](特& s) { s.生成攻击框(k余波3(7)); }},
    {"一技能地面", 4, [](特& s) { s.生成攻击框(k余波4(7)); }},
    {"一技能空中", 1, [](特& s) { s.是否飞行物 = true; s.一技能是否爆炸 = false; }},
    {"一技能空中", 2,
     [](特& s) {
         s.播放音效(2);
         s.一技能是否爆炸 = true;
         s.生成攻击框(k空中爆);
         抖动("单次", 2);
     }},
    {"一技能空中", 3, [](特& s) { s.生成攻击框(k余波3(6.5f)); }},
    {"一技能空中", 4, [](特& s) { s.生成攻击框(k余波4(65)); }},
    {"一技能空中", 11,
     [](特& s) {
         s.播放音效(1);
         // Onto the owner's nearest opponent; with no owner or no opponent it stays where it is.
         Character* owner = s.绑定角色.Get();
         Character* target = owner ? owner->追踪最近敌方() : nullptr;
         if (!target || !target->底座位置) return;
         const engine::Vec3 p = target->底座位置->position();
         // Jumps to the target's base once, at this label; it does not follow the target
         // afterwards.
         s.底座变换()->SetPosition({p.x, p.y, 0});
     }},
    {"一技能组合技", 1,
     [](特& s) {
         s.特效限位 = s.是否飞行物 = true;
         s.生成抓取框(组合抓(-2.5f, 10, 6.5f, 1));
         s.水平移动(15, 50);
     }},
    {"一技能组合技", 2, [](特& s) { s.播放音效(0); s.播放音效(2); s.生成攻击框(k组合爆); 抖动("单次", 2); }},
    {"一技能组合技", 3, [](特& s) { s.生成攻击框(k余波3(7)); }},
    {"一技能组合技", 4, [](特& s) { s.生成攻击框(k余波4(7, 14, 15)); }},
    {"一技能组合技", 12, [](特& s) { s.生成抓取框(组合抓(-2, 8, 6, 0)); }},
    {"奥义群傀", 2, [](特& s) { 抖动("上下", 1); s.生成攻击框(k群傀2); }},
    {"奥义群傀", 3, [](特& s) { 抖动("上下", 2); s.生成攻击框(k群傀3); }},
    {"奥义群傀", 4, [](特& s) { 抖动("上下", 2); s.生成攻击框(k群傀4); }},
    {"奥义群傀", 5, [](特&) { 镜头效果::镜头恢复(); }},
};

}  // namespace

void Gestrin技能特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    // The clip name comes from the animator, so without one no row can be chosen.
    if (!animator) return;
    执行帧事件<特>("Gestrin特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Gestrin技能特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // The flag lets the first probe hit act and ignores the rest, for instance when two targets
    // are touched in the same flight.
    if (回调效果 == "一技能地面命中" && !一技能是否爆炸) {
        一技能是否爆炸 = true;
        // Replaces the long flight with a tiny move, so the explosion happens at the point of
        // contact.
        水平移动(0.1f, 20);
        特效转阶段("一技能地面", 8);
    } else if (回调效果 == "中毒效果") {
        Gestrin中毒(命中目标);
    }
}

void Gestrin技能特效脚本::Gestrin中毒(Character* 命中目标) {
    if (!命中目标) return;
    负面效果脚本* poison = 命中目标->gameObject()->GetComponent<负面效果脚本>();
    if (!poison) poison = 命中目标->gameObject()->AddComponent<负面效果脚本>();
    // Uses fixed values equal to the normal form's poison in Gestrin; the owner's form is not
    // consulted here.
    if (poison) poison->初始化(命中目标, "中毒", 6, 0.002f);
}
