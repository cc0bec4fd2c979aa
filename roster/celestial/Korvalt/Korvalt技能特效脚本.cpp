/*
 * Decides what each of Korvalt's effect objects does while it plays. B动画事件 takes the animator's
 * state name and the frame label to k帧表, whose rows spawn boxes, move the object and shake the
 * camera. Some boxes carry a callback name, which 命中回调 uses to send a flying object on to its
 * explosion or to slow a target. 一技能是否命中 joins the two sides: the opening labels of the flying
 * clips clear it and the first hit sets it. OnEnable clears the same state before a clip runs.
 */
#include "roster/celestial/Korvalt/Korvalt技能特效脚本.h"

#include <algorithm>
#include <cmath>

#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "roster/celestial/Korvalt/Korvalt.h"
#include "roster/celestial/天族框行.h"

ENGINE_REGISTER_COMPONENT(Korvalt技能特效脚本);

namespace {

using namespace 天族框;
using namespace 镜头效果;
using S = Korvalt技能特效脚本;

// Every box of these objects follows the object's base.
constexpr 行 B1(const char* 豆, const char* 回调) {
    // Box of a ball in flight. The two balls differ here just in the 豆 argument and the callback
    // name, and that name is how 命中回调 knows which clip to send on, so it must match the text
    // compared there.
    return 回(停(B("一技能", 豆, 50, 1, 底, -2.5f, 7, 2, 6.5f, 0.6f, 浮(2, "空中受击2"), 僵(0.5f, "地面受击1"), 浮(2, "空中受击2"), 1, 5, 15, 0), 0.15f), 回调);
}
// Box of the exploding ball, 800 damage for 一技能丸子 and 600 for 强化普攻. It carries no callback, so the
// explosion cannot start itself again.
constexpr 行 B2(const char* 豆, int 伤害) {
    return 滤(抖(停(B("一技能", 豆, 伤害, 1, 底, -1, 12, 3, 8, 0.2f, 飞(15), 飞(16), 飞(16), 1, 5, 10, 0), 0.35f), "单次", 2), "闪白");
}
constexpr 行 kB1丸 = B1("一技能", "丸子爆炸"), kB1强 = B1("普攻", "丸子爆炸2");
constexpr 行 kB2丸 = B2("一技能", 800), kB2强 = B2("普攻", 600);
constexpr 行 kC2 = 抖(B("一技能", "一技能", 170, 1, 底, 0, 15, 4.5f, 8, 0.2f, 浮(3), 飞(12), 飞(12), 1, 2, 10, 0), "单次", 1);
constexpr 行 kC3 = 滤(抖(停(B("一技能", "一技能", 200, 1, 底, 0, 18, 6, 10, 0.2f, 飞(15), 飞(16), 飞(16), 1, 15, 10, 0), 0.2f), "两次", 2), "闪白");
// The three k无 leave the ordinary target states without a reaction; the launch of 16 is passed
// together with the grab name "Korvalt子技能抓取".
constexpr 行 kK2 = 抖(停(抓效(B("普攻", "普攻", 50, 1, 底, 0, 6, 2, 3, 0.2f, k无, k无, k无, 1, 2, 10, 0), 飞(16), "Korvalt子技能抓取"), 0.1f), "单次", 2);
// One water wave. 站躺 serves both standing and lying targets. Every wave carries "水遁减速", so
// whichever touches a target first slows it, and 减速目标 keeps the later waves from doing it again.
constexpr 行 W(float dx, float 宽, float 深, float 高, float 持续, 效 浮空, float 站躺, int 伤害, float 击速, float 击阻) {
    return 回(花(抖(B("二技能", "二技能", 伤害, 1, 底, dx, 宽, 深, 高, 持续, 浮空, 飞(站躺), 飞(站躺), 2, 击速, 击阻, 1), "单次", 1), "属性", 3), "水遁减速");
}
constexpr 行 kW1 = W(0.3f, 11.5f, 3, 5, 0.15f, 浮(2), 10, 80, 30, 5);
constexpr 行 kW2 = W(6, 23, 3.5f, 7, 0.2f, 浮(2.5f), 10, 80, 20, 5);
constexpr 行 kW3 = 吸(W(9.5f, 23, 3.5f, 8, 0.2f, 浮(3.5f), 13, 80, 20, 10), "中心吸附", 2, 0.2f, 30);
constexpr 行 kW4 = [] {
    // W fixes the shake at strength 1 and takes no knockback strength, so the last wave changes
    // both on the finished row.
    行 r = 停(W(11, 26, 3.5f, 8, 0.2f, 飞(14), 15, 100, -30, 6), 0.1f);
    r.击退.强度 = 1;
    r.抖动 = {"单次", 2};
    return r;
}();
constexpr 行 kF1 = 回(停(B("二技能", "二技能", 60, 1, 底, -2, 11, 3, 8, 0.5f, 浮(2, "空中受击2"), 僵(0.6f, "地面受击1"), 浮(2, "空中受击2"), 1, 5, 15, 0), 0.15f), "火遁爆炸");
constexpr 行 kF2 = 花(抖(吸(B("二技能", "二技能", 100, 1, 底, 0, 12, 3, 9, 0.2f, 浮(3), 飞(6), 飞(6), 1, 5, 10, 0), "中心吸附", 0, 0.1f, 15), "单次", 1), "属性", 1);
constexpr 行 kF3 = 滤(花(抖(停(B("二技能", "二技能", 120, 1, 底, 0, 12, 3, 9, 0.2f, 飞(13), 飞(14), 飞(14), 1, 15, 10, 0), 0.2f), "单次", 2), "属性", 1), "闪红");
constexpr 行 kD1 = 花(抖(停(吸(B("二技能", "二技能", 150, 1, 底, -1, 8, 2, 8, 0.35f, 飞(8, "空中受击2"), 飞(10, "空中受击2"), 飞(10, "空中受击2"), 1, 15, 15, 0), "中心吸附", 2, 0.1f, 20), 0.1f), "单次", 1), "打击", 7);
// Of the three earth boxes this one carries "土遁爆炸", so a hit by kD1 leaves the clip running and a
// hit by kD2 diverts it.
constexpr 行 kD2 = 回(停(B("二技能", "二技能", 100, 1, 底, 0, 8, 2, 4, 0.65f, 飞(3), 飞(5), 飞(5), 1, 5, 15, 0), 0.15f), "土遁爆炸");
constexpr 行 kD3 = 滤(花(抖(停(吸(B("二技能", "二技能", 200, 1, 底, 0, 9, 2, 9, 0.2f, 飞(16), 飞(18), 飞(18), 1, 5, 10, 0), "水平吸附", 0, 0.1f, 15), 0.2f), "两次", 2), "打击", 4), "闪黑");
// Deals 0 damage and just gathers targets. The 40 damage of the same label comes from kV1b or
// kV2b, which have no knockback that would undo the pull.
constexpr 行 V1a(float 宽, float 深, float 位置) {
    return 花(抖(吸(B("二技能", "二技能", 0, 2, 底, 0, 宽, 深, 11, 0.15f, 吸附效(4), 吸附效(5), 吸附效(5), 2, 10, 10, 0), "中心吸附", 位置, 0.15f, 18), "单次", 1), "打击", 1);
}
constexpr 行 kV1a = V1a(20, 5, 0.5f), kV2a = V1a(18, 4.5f, 0);
constexpr 行 kV1b = 抖(无退(B("二技能", "二技能", 40, 1, 底, 0, 12, 2, 8, 0.15f, 浮(3), 浮(3), 浮(3), 0, 0, 0, 1)), "单次", 1);
constexpr 行 kV2b = 抖(无退(B("二技能", "二技能", 40, 1, 底, 0, 12, 2, 9, 0.15f, 浮(3), 浮(3), 浮(3), 0, 0, 0, 1)), "单次", 1);
constexpr 行 kV4 = 抖(停(无退(B("二技能", "二技能", 80, 1, 底, 0, 14, 3, 9, 0.15f, 飞(14), 飞(15), 飞(15), 0, 0, 0, 1)), 0.1f), "单次", 2);
constexpr 行 kX2 = 滤(停(B("奥义", "奥义", 800, 1, 底, 0, 30, 6, 12, 0.15f, 飞(12), 飞(13), 飞(13), 1, 10, 15, 1), 0.5f), "闪白");
constexpr 行 kX3 = 停(B("奥义", "奥义", 180, 1, 底, 0, 30, 6, 12, 0.15f, 飞(3), 飞(3), 飞(6), 1, 5, 10, 1), 0.05f);
constexpr 行 kX31 = [] {
    // Starts from kX3 and changes the airborne launch from 3 to 4, then adds a launch of 5 for
    // targets held under "Korvalt奥义抓取". Later changes to kX3 carry over to this row.
    行 r = kX3;
    r.浮空 = 飞(4);
    r.被抓 = 飞(5);
    r.破抓标志 = "Korvalt奥义抓取";
    return r;
}();
constexpr 行 kX4 = 停(B("奥义", "奥义", 250, 1, 底, 0, 30, 6, 12, 0.15f, 飞(16), 飞(18), 飞(18), 1, 5, 15, 1), 0.2f);

engine::Vec3 根(const S& s) { return s.底座变换()->position(); }

// Close-up dy above the object's base. Does nothing when no 战斗通用事件 exists.
void 特写(const S& s, float dy, float 速度, float 时间, float 缩放, float 缩放速度) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    const engine::Vec3 p = 根(s);
    d->镜头特写不限位({p.x, p.y + dy, 0}, 速度, 时间, 缩放, 缩放速度);
}

// Rows are matched by clip name and label together, so label 1 means something else in each clip.
// The clip's own events decide when a label fires; the order of rows here does not.
const 帧事件行<S> k帧表[] = {
    {"一技能丸子", 0, [](S& s) { s.是否飞行物 = true; s.一技能是否命中 = false; }},
    {"一技能丸子", 1, [](S& s) { s.生成攻击框(kB1丸); s.水平移动(20, 45); }},
    {"一技能丸子", 2, [](S& s) { 抖动("上下", 2); s.生成攻击框(kB2丸); }},
    {"强化普攻", 0, [](S& s) { s.是否飞行物 = true; s.一技能是否命中 = false; }},
    {"强化普攻", 1, [](S& s) { s.生成攻击框(kB1强); s.水平移动(20, 45); }},
    {"强化普攻", 2, [](S& s) { 抖动("上下", 2); s.生成攻击框(kB2强); }},
    {"组合技丸子", 0, [](S& s) { s.特效限位 = true; }},
    {"组合技丸子", 1,
     [](S& s) {
         auto* k = dynamic_cast<Korvalt*>(s.绑定角色.Get());
         if (!k || !k->底座位置) return;
         // The ball travels as far as the mark is from the fighter at this moment. With the
         // fighter at x 4, a mark at 12 or at -4 both give 8, because fabs drops the side.
         s.水平移动(std::fabs(k->二技能标记位置.x - k->底座位置->position().x), 15);
     }},
    {"组合技丸子", 2, [](S& s) { 抖动("上下", 1); s.生成攻击框(kC2); }},
    {"组合技丸子", 3, [](S& s) { 抖动("上下", 2); s.生成攻击框(kC3); }},
    {"黑棒", 0, [](S& s) { s.特效单次限位(0); }},
    {"黑棒", 1, [](S&) { 抖动("上下", 2); }},
    {"黑棒", 2, [](S& s) { s.生成攻击框(kK2); }},
    {"Korvalt水遁", 1, [](S& s) { s.减速目标.clear(); s.生成攻击框(kW1); }},
    {"Korvalt水遁", 2, [](S& s) { s.生成攻击框(kW2); }},
    {"Korvalt水遁", 3, [](S& s) { s.生成攻击框(kW3); }},
    {"Korvalt水遁", 4, [](S& s) { s.生成攻击框(kW4); }},
    {"Korvalt火遁", 1,
     [](S& s) {
         // Cleared before kF1 is spawned, because a hit by that box sets it and must not be wiped
         // afterwards.
         s.一技能是否命中 = false;
         s.特效限位 = true;
         s.是否飞行物 = true;
         s.生成攻击框(kF1);
         s.水平移动(17, 40);
     }},
    {"Korvalt火遁", 2, [](S& s) { s.生成攻击框(kF2); }},
    {"Korvalt火遁", 3, [](S& s) { 抖动("上下", 2); s.生成攻击框(kF3); }},
    {"Korvalt火遁", 11, [](S& s) { 抖动("上下", 2); s.一技能是否命中 = true; }},
    {"Korvalt土遁", 1,
     [](S& s) {
         s.特效限位 = true;
         s.是否飞行物 = true;
         s.一技能是否命中 = false;
         s.生成攻击框(kD1);
         s.水平移动(8, 20);
     }},
    {"Korvalt土遁", 2, [](S& s) { s.生成攻击框(kD2); }},
    {"Korvalt土遁", 3, [](S& s) { s.播放音效(0); s.生成攻击框(kD3); }},
    {"Korvalt土遁", 11, [](S&) { 抖动("上下", 1); }},
    {"Korvalt土遁", 21, [](S& s) { s.一技能是否命中 = true; }},
    {"Korvalt风法", 0, [](S& s) { s.一技能循环次数 = 0; s.特效限位 = true; s.是否飞行物 = true; }},
    {"Korvalt风法", 1, [](S& s) { s.生成攻击框(kV1a); s.生成攻击框(kV1b); s.水平移动(12, 15); }},
    {"Korvalt风法", 2, [](S& s) { s.生成攻击框(kV2a); s.生成攻击框(kV2b); }},
    {"Korvalt风法", 3,
     [](S& s) {
         // Label 3 sends the clip back while the count is 0 to 3, which makes four jumps. At the
         // fifth arrival the count is 4 and the clip runs on towards label 4.
         if (s.一技能循环次数 > 3) return;
         ++s.一技能循环次数;
         s.特效转阶段("Korvalt风法", 3);
     }},
    {"Korvalt风法", 4, [](S& s) { s.生成攻击框(kV4); }},
    {"奥义特效", 1, [](S& s) { 特写(s, 8, 60, 6, 1.6f, 25); 径向模糊(3, 4); }},
    {"奥义特效", 2, [](S& s) { s.生成攻击框(kX2); 抖动("定格", 2); }},
    {"奥义特效", 3, [](S& s) { s.生成攻击框(kX3); 抖动("单次", 2); }},
    {"奥义特效", 31, [](S& s) { s.生成攻击框(kX31); 抖动("单次", 2); }},
    {"奥义特效", 4, [](S& s) { s.生成攻击框(kX4); 抖动("两次", 2); }},
    {"奥义特效", 5, [](S&) { 镜头恢复(); }},
    {"奥义特效", 11, [](S& s) { 特写(s, 7.5f, 2, 6, 1.3f, 2); }},
};

}  // namespace

// A reused object starts each use with no one slowed and no explosion yet.
void Korvalt技能特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    一技能是否命中 = false;
    一技能循环次数 = 0;
    减速目标.clear();
}

// Left empty on purpose of the override: string events do nothing here, and numbered labels go
// through B动画事件.
void Korvalt技能特效脚本::特效事件(const std::string&) {}

void Korvalt技能特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    // The state name is read at the moment the label fires, so after 特效转阶段 the rows of the new
    // clip apply.
    执行帧事件<S>("Korvalt特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Korvalt技能特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "丸子爆炸" || 回调效果 == "丸子爆炸2" || 回调效果 == "火遁爆炸") {
        // A ball that touches two targets explodes for the first and returns here for the second.
        // Label 11 of the fire clip and label 21 of the earth clip also set the flag, after which
        // a hit no longer diverts the clip.
        if (一技能是否命中) return;
        一技能是否命中 = true;
        // A step of 0.1 takes the place of the long flight, 20 for the balls and 17 for fire, so
        // the explosion stays near the hit.
        水平移动(0.1f, 20);
        if (回调效果 == "丸子爆炸") 特效转阶段("一技能丸子", 10);
        else if (回调效果 == "丸子爆炸2") 特效转阶段("强化普攻", 10);
        else 特效转阶段("Korvalt火遁", 8);
    } else if (回调效果 == "土遁爆炸") {
        if (一技能是否命中) return;
        一技能是否命中 = true;
        特效转阶段("Korvalt土遁", 41);
    } else if (回调效果 == "水遁减速" && 命中目标) {
        // Label 1 of the water clip empties this list, so a target is slowed once per cast and can
        // be slowed again by the next.
        for (const engine::Ref<Character>& c : 减速目标)
            if (c.Get() == 命中目标) return;
        减速目标.emplace_back(命中目标);
        命中目标->移速减少(0.5f, 6);
    }
}
