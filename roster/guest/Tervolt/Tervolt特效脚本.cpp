/*
 * Plays the attack objects of Tervolt as a table: clip name and event number pick a small function
 * that spawns boxes, moves the object or jumps within the clip. The hit and grab boxes are
 * constants built at compile time by a few helpers, so the table rows only name them. B动画事件 is the
 * way in, and 循环计数 is the state that repeated clip sections share. Skill hits travel back through
 * 命中回调 to the fighter, and the last ultimate event frees it from its wait.
 */
#include "battle/镜头效果.h"
#include "roster/guest/Tervolt/Tervolt特效脚本.h"

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/ParticleSource.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Tervolt特效脚本);

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 特 = Tervolt特效脚本;

constexpr 效 飞(float a, const char* m = "空中受击1") { return {"击飞", a, m}; }
constexpr 效 浮(float a, const char* m = "空中受击2") { return {"浮空", a, m}; }
constexpr 效 吸{"纯吸附", 0, "受击动作"};

// Fills what the boxes have in common and gives one reaction each for targets in the air, standing
// and lying. The reaction of a held target starts as "暂无"; 破 replaces it where a box has to knock
// someone out of a grab.
constexpr 行 B(const char* 说明, float dx, float 宽, float 深, float 高, float 持续, int 伤害, int 强度, 效 空, 效 站, 效 躺,
              bool 跟随 = true) {
    return 行{.说明 = 说明, .给豆类型 = 说明, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随 ? 框跟随方式::跟随底座 : 框跟随方式::不跟随, .dx = dx, .宽 = 宽, .深 = 深,
            .持续 = 持续, .高度 = {false, 0, 高}, .浮空 = 空, .站立 = 站, .躺地 = 躺, .被抓 = {"暂无", 0, "受击动作"}, .破抓标志 = ""};
}
// Takes the row by value and returns the changed copy, which lets the helpers nest as 破(M(B(...)))
// in a constant expression.
constexpr 行 M(行 r, const char* kb, int 强度, float 速度, float 阻力, const char* 吸附, float x, float t, float v, float 卡,
              攻击框行::抖动参数 抖, int 音, 攻击框行::类型参数 火, const char* 回调 = "暂无", const char* 滤镜 = "暂无") {
    r.击退 = {kb, 强度, 速度, 阻力};
    r.吸附 = {吸附, x, t, v};
    r.卡肉 = 卡;
    r.抖动 = 抖;
    r.音效 = 音;
    r.火花 = 火;
    r.命中回调 = 回调;
    r.命中滤镜 = 滤镜;
    return r;
}
// The tag must equal the 抓取标志 of the grab that holds the target, as k组终 does with k组抓 and k奥b with
// 奥抓.
constexpr 行 破(行 r, 效 e, const char* tag) {
    r.被抓 = e;
    r.破抓标志 = tag;
    return r;
}
constexpr const char* k标 = "二技能命中检测";

constexpr 行 k一球 = M(B("一技能", -1, 6, 2, 8, 0.2f, 100, 1, 浮(3), 飞(5, "空中受击2"), 飞(5, "空中受击2")), "水平击退", 1, 10, 10,
                       "中心吸附", 2, 0.1f, 50, 0, {"单次", 1}, 1, {"斩击", 1}, k标);
constexpr 行 k一终 = M(B("一技能", 0, 12, 2.5f, 9, 0.2f, 200, 1, 飞(13), 飞(15), 飞(15)), "水平击退", 1, 10, 10, "中心吸附", 0,
                       0.1f, 40, 0.1f, {"单次", 2}, 2, {"斩击", 1}, k标);
// Deals 0 damage: 吸 stands in for all three reactions, so this box only draws targets to its
// centre.
constexpr 行 k一吸 = M(B("一技能", -1, 10, 3, 8, 0.15f, 0, 2, 吸, 吸, 吸), "暂无", 2, 0, 0, "中心吸附", 2, 0.1f, 12, 0, {}, 0, {});
constexpr 行 k二a = M(B("二技能", 4.8f, 12, 2, 7, 0.2f, 200, 1, 浮(3.5f), 飞(5, "空中受击2"), 飞(5, "空中受击2")), "水平击退", 1,
                      18, 5, "暂无", 0, 0, 0, 0, {"单次", 1}, 1, {"打击", 3}, k标);
constexpr 行 k二b = M(B("二技能", 8.5f, 18, 2.3f, 8, 0.2f, 500, 1, 飞(13), 飞(15), 飞(15)), "水平击退", 1, 5, 10, "暂无", 0, 0, 0,
                      0.3f, {"两次", 2}, 2, {"打击", 3}, k标);
// Holds the target on the moving object until k组终, which names the same tag, launches it.
constexpr 抓 k组抓 = [] {
    return 抓{.说明 = "组合技", .给豆类型 = "组合技", .伤害 = 140, .强度 = 2, .跟随 = "跟随底座", .dx = -2, .宽 = 10, .深 = 2,
            .高度 = {false, 0, 8}, .对地 = true, .抓取标志 = "Kembrow组合技抓取", .对抓取效果 = "跟随抓取", .抓取高度 = 2,
            .受击动作 = "抓取受击2", .抓取时间 = 2, .破抓标志 = "Kembrow组合技抓取", .偏移 = 2, .抖动 = {"单次", 2}, .音效 = 1,
            .火花 = {"斩击", 1}, .持续 = 0.2f, .击退 = {"水平击退", 2, 15, 5}};
}();
constexpr 行 k组终 = 破(M(B("组合技", 0, 12, 2.5f, 12, 0.2f, 150, 1, 飞(15), 飞(17), 飞(17)), "水平击退", 1, 10, 10, "中心吸附", 0,
                          0.1f, 30, 0.35f, {"两次", 2}, 2, {"斩击", 1}, "暂无", "闪白"),
                        飞(18), "Kembrow组合技抓取");
constexpr 行 k组吸 = M(B("组合技", -2, 15, 3.5f, 8, 0.15f, 0, 2, 吸, 吸, 吸), "暂无", 2, 0, 0, "中心吸附", 4, 0.1f, 40, 0, {}, 0, {});
// Both ultimate grabs share one tag, so k奥b can end either of them. They differ in damage, hold
// height, reaction, offset and spark: the first holds at 0.1, the second at 4.5.
constexpr 抓 奥抓(int 伤害, float 高, const char* 动作, float 偏移, 攻击框行::类型参数 火) {
    return 抓{.说明 = "奥义", .给豆类型 = "奥义", .伤害 = 伤害, .强度 = 2, .跟随 = "不跟随", .宽 = 20, .深 = 5, .高度 = {false, 0, 10},
            .对地 = true, .抓取标志 = "Kembrow奥义抓取", .对抓取效果 = "固定抓取", .抓取高度 = 高, .受击动作 = 动作, .抓取时间 = 4,
            .破抓标志 = "Kembrow奥义抓取", .偏移 = 偏移, .抖动 = {"两次", 2}, .音效 = 1, .火花 = 火, .持续 = 0.15f,
            .击退 = {"停止", 2, 5, 5}};
}
constexpr 抓 k奥抓1 = 奥抓(200, 0.1f, "地面受击2", -5, {});
constexpr 抓 k奥抓2 = 奥抓(500, 4.5f, "下落", 0, {"打击", 3});
constexpr 行 k奥a = M(B("奥义", 0, 20, 5, 10, 0.15f, 150, 1, 浮(3, "空中受击1"), 飞(10), 飞(10), false), "水平击退", 0, 2, 15,
                      "暂无", 0, 0, 0, 0, {"单次", 1}, 2, {});
constexpr 行 k奥b = 破(M(B("奥义", 0, 20, 5, 10, 0.15f, 600, 1, 飞(14), 飞(16), 飞(16), false), "水平击退", 0, 25, 5, "暂无", 0, 0,
                         0, 0.3f, {"定格", 1}, 2, {}),
                       飞(16), "Kembrow奥义抓取");

using 镜头效果::抖动;

void 相机纯特效(特& s, const char* clip) {
    const engine::GameObject* tpl = s.通用特效(0);
    if (!tpl) return;
    // Without a world or an active camera the effect is placed at the origin instead of being
    // skipped.
    engine::Vec3 cam{0, 0, 0};
    if (const engine::Camera* c = s.world() ? engine::Camera::FirstActive(*s.world()) : nullptr) cam = c->transform()->position();
    s.生成纯特效({.特效 = tpl, .生成位置 = {cam.x, cam.y}, .水平方向 = s.攻击方向, .动画 = clip, .跟随类型 = "跟随相机", .绑定特效 = &s});
}

const 帧事件行<特> k帧表[] = {
    {"一技能特效", 1,
     [](特& s) {
         s.特效限位 = s.是否飞行物 = true;
         s.水平移动(16, 15);
         s.循环计数 = 0;
         s.拖尾(true);
     }},
    {"一技能特效", 2, [](特& s) { s.生成攻击框(k一球); }},
    {"一技能特效", 3,
     [](特& s) {
         // Counts 0 to 4 send the clip back to 2, so that happens five times; the sixth arrival
         // finds 5, goes on to 10 and clears the count for the next use.
         if (s.循环计数 < 5) {
             s.特效转阶段("一技能特效", 2);
             ++s.循环计数;
         } else {
             s.特效转阶段("一技能特效", 10);
             s.循环计数 = 0;
         }
     }},
    {"一技能特效", 4, [](特& s) { s.拖尾(false); s.生成攻击框(k一终); }},
    {"一技能特效", 21, [](特& s) { s.生成攻击框(k一吸); }},
    {"二技能特效", 0, [](特& s) { s.拖尾(false); }},
    {"二技能特效", 1, [](特& s) { s.生成攻击框(k二a); }},
    {"二技能特效", 2, [](特& s) { 抖动("上下", 2); s.生成攻击框(k二b); }},
    {"组合技特效", 1,
     [](特& s) {
         s.特效限位 = s.是否飞行物 = true;
         s.水平移动(25, 40);
         s.循环计数 = 0;
         s.拖尾(true);
     }},
    {"组合技特效", 2, [](特& s) { s.生成抓取框(k组抓); }},
    {"组合技特效", 3,
     [](特& s) {
         // The same loop with a limit of 2: two returns, then the third arrival jumps to 14.
         if (s.循环计数 < 2) {
             s.特效转阶段("组合技特效", 2);
             ++s.循环计数;
         } else {
             s.特效转阶段("组合技特效", 14);
             s.循环计数 = 0;
         }
     }},
    {"组合技特效", 4, [](特& s) { s.拖尾(false); 相机纯特效(s, "组合技滤镜"); s.生成攻击框(k组终); }},
    {"组合技特效", 21,
     [](特& s) {
         s.生成攻击框(k组吸);
         // The pull box above is spawned before this test, so a missing template costs only the
         // "坑" picture.
         if (const engine::GameObject* tpl = s.通用特效(0)) {
             const engine::Vec3 r = s.底座变换()->position();
             s.生成纯特效({.特效 = tpl, .生成位置 = {r.x, r.y}, .水平方向 = s.攻击方向, .动画 = "坑", .绑定特效 = &s});
         }
     }},
    {"奥义特效", 1, [](特& s) { s.生成抓取框(k奥抓1); }},
    {"奥义特效", 2,
     [](特& s) {
         if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
             const engine::Vec3 r = s.底座变换()->position();
             // The shot aims 4.3 above the root: with the root at y 1 it centres on 5.3.
             d->镜头特写不限位({r.x, r.y + 4.3f, 0}, 15, 4, 1.3f, 10);
         }
         // Outside the test above, so the second grab happens even when there is no event object
         // to move the camera.
         s.生成抓取框(k奥抓2);
         镜头效果::径向模糊(3.5f, 0.5f);
     }},
    {"奥义特效", 3, [](特& s) { s.生成攻击框(k奥a); }},
    {"奥义特效", 4, [](特& s) { s.生成攻击框(k奥b); 抖动("两次", 2); }},
    {"奥义特效", 5,
     [](特& s) {
         // The fighter waits frozen for this call. Tervolt::Update then finds the animation
         // running and clears 奥义冻结中.
         if (Character* owner = s.绑定角色.Get()) owner->动画停止解除();
     }},
};

}  // namespace

void Tervolt特效脚本::Awake() {
    攻击特效脚本::Awake();
    if (!粒子特效) 粒子特效 = gameObject()->GetComponentInChildren<engine::ParticleSource>(true);
}

// A pooled orb starts every use with its count at 0 and no trail.
void Tervolt特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    循环计数 = 0;
    拖尾(false);
}

// Objects without a particle source pass through here unchanged, so table rows can call it for any
// clip.
void Tervolt特效脚本::拖尾(bool on) {
    engine::ParticleSource* trail = 粒子特效.Get();
    if (!trail) return;
    if (on) trail->Play();
    else trail->Stop();
}

void Tervolt特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    // The clip name is read when the event fires, so a row runs only if its clip is still the
    // current state.
    执行帧事件<特>("Tervolt特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Tervolt特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // Both skill names reach the fighter as "二技能命中检测", because its callback has no case for the
    // skill-one name; hits of either skill thus set the same mark. Other names, such as the "暂无"
    // of k组终, stop here.
    if (回调效果 != "二技能命中检测" && 回调效果 != "一技能命中检测") return;
    if (Character* owner = 绑定角色.Get()) owner->命中回调("二技能命中检测", owner, 命中目标);
}
