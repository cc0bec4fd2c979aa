// Dovrell's effect frame script and every box its effects spawn at their root along their facing,
// the projectiles' and the wave's hit callbacks, and the wave's reflect.
#include "roster/guests2/Dovrell/Dovrell特效脚本.h"

#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TriggerArea.h"
#include "fighter/Attack.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/guests2/客组框行.h"
#include "state/MyTools.h"
#include "state/RadialBlur.h"

ENGINE_REGISTER_COMPONENT(Dovrell特效脚本);

namespace {

using namespace 镜头效果;
using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 吸 = 攻击框行::吸附参数;
using 型 = 攻击框行::类型参数;
using 特 = Dovrell特效脚本;

// The three builders differ only in the state kind they name. 僵 has no default clip, so each
// grounded stagger must say which standing reaction it plays.
constexpr 效 飞(float a, const char* m = "空中受击1") { return {"击飞", a, m}; }
constexpr 效 浮(float a, const char* m = "空中受击1") { return {"浮空", a, m}; }
constexpr 效 僵(float a, const char* m) { return {"僵直", a, m}; }
constexpr 效 无效{"暂无", 0, "受击动作"};
constexpr 型 自定义{"自定义", 0};

using 客组框行::B;
constexpr 吸 无吸(float x) { return {"暂无", x, 0.1f, 20}; }
constexpr 吸 中(float t, float v) { return {"中心吸附", 0, t, v}; }
// Takes the row by value and hands back a changed copy, so a normal B(...) row gains a reaction
// for a held target and the tag of the grab it releases. The untouched fields stay as B set them.
constexpr 行 破(行 r, 效 e, const char* tag) {
    r.被抓 = e;
    r.破抓标志 = tag;
    return r;
}
// One tag fills both 抓取标志 and 破抓标志, so the grab and the blast that ends it are matched by a single
// string. Only what differs between the two grabs is a parameter.
constexpr 抓 G(int 伤害, const char* 标志, float 高, const char* 动作, 攻击框行::抖动参数 抖, int 音, 型 火, float 宽, float 深, float 空高) {
    return 抓{.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 伤害, .强度 = 2, .跟随 = "跟随底座", .宽 = 宽, .深 = 深, .高度 = {false, 0, 空高},
            .对地 = true, .抓取标志 = 标志, .对抓取效果 = "固定抓取", .抓取高度 = 高, .受击动作 = 动作, .抓取时间 = 2.5f, .破抓标志 = 标志, .偏移 = 0,
            .抖动 = 抖, .音效 = 音, .火花 = 火, .持续 = 0.2f, .击退 = {"停止", 2, 15, 5}};
}
// Each tag links a pair of rows: kd2 grabs with k4a and kd3 releases it, kh2 grabs with k空4a and
// kh3 releases it. Both rows of a pair must keep the same constant.
constexpr const char* k4a = "Dovrell4a抓取";
constexpr const char* k空4a = "Dovrell空中4a抓取";
constexpr 型 无火1{"暂无", 1};

// clang-format off
constexpr 行 ka1 = B("普攻", "普攻", false, 50, 0, 飞(3), 僵(1, "地面受击1"), 飞(5), 0, 10, 5, 无吸(3.5f), 0, {}, 1, 无火1, "暂无", 0, 9, 1.5f, 5, 0.15f);
constexpr 行 kc1 = B("普攻", "普攻", false, 80, 0, 飞(4), 僵(1, "地面受击1"), 飞(5), 0, 10, 5, 无吸(3.5f), 0, {}, 1, 无火1, "暂无", 0, 11, 2, 5, 0.15f);
// ka2 and kb2 carry the same numbers and differ in the callback name alone. 命中回调 needs that name
// to know which clip to send to its burst, so the two rows cannot be merged.
constexpr 行 ka2 = B("普攻", "普攻", true, 50, 0, 浮(2), 僵(1.3f, "地面受击2"), 飞(10), 0, 15, 5, 无吸(3.5f), 0, {}, 0, 无火1, "普攻命中检测1", 0, 4, 1.5f, 7, 0.3f);
constexpr 行 kb2 = B("普攻", "普攻", true, 50, 0, 浮(2), 僵(1.3f, "地面受击2"), 飞(10), 0, 15, 5, 无吸(3.5f), 0, {}, 0, 无火1, "普攻命中检测2", 0, 4, 1.5f, 7, 0.3f);
constexpr 行 kc2 = B("普攻", "普攻", true, 80, 0, 浮(2), 僵(1.3f, "地面受击2"), 飞(13), 0, 15, 5, 无吸(3.5f), 0, {}, 0, 无火1, "普攻命中检测3", 0, 4.5f, 2, 7, 0.35f);
constexpr 行 ka3 = B("普攻", "普攻", true, 100, 0, 飞(8), 飞(10), 飞(10), 0, 5, 10, 无吸(0), 0.12f, {}, 2, {"打击", 7}, "暂无", 0, 7, 1.5f, 7, 0.2f);
constexpr 行 kc3 = B("普攻", "普攻", true, 100, 0, 飞(10), 飞(13), 飞(13), 0, 5, 10, 无吸(0), 0.16f, {}, 2, {"打击", 7}, "暂无", 0, 10, 2, 7, 0.2f);
constexpr 抓 kd2 = G(60, k4a, 2.7f, "抓取受击1", {"单次", 1}, 1, {"打击", 7}, 16, 2, 9);
constexpr 行 kd3 = 破(B("二技能", "普攻", true, 250, 0, 飞(13), 飞(15), 飞(15), 0, 17, 6, 无吸(0), 0.2f, {"两次", 2}, 2, {"打击", 4}, "暂无", 0, 12, 2.5f, 9, 0.2f), 飞(15), k4a);
constexpr 行 ke1 = B("普攻", "普攻", false, 50, 0, 飞(3), 僵(1, "地面受击1"), 飞(5), 0, 10, 5, 无吸(3.5f), 0, {}, 1, 自定义, "暂无", 0, 9, 1.5f, 7, 0.15f);
constexpr 行 kf1 = B("普攻", "普攻", false, 50, 0, 飞(3), 僵(1, "地面受击1"), 飞(5), 0, 10, 5, 无吸(0), 0, {}, 1, 自定义, "暂无", 10, 22, 1.5f, 7, 0.15f);
constexpr 行 ke2 = B("普攻", "普攻", true, 50, 0, 浮(3), 僵(1.3f, "地面受击2"), 飞(10), 0, 15, 5, 无吸(3.5f), 0, {}, 0, 自定义, "暂无", 3, 13.5f, 1.5f, 6, 0.15f);
constexpr 行 ke3 = B("普攻", "普攻", true, 120, 0, 飞(8), 飞(10), 飞(10), 0, 5, 10, 无吸(3.5f), 0.12f, {}, 2, 自定义, "暂无", 7, 18, 1.5f, 8, 0.2f);
constexpr 行 kf2 = B("普攻", "普攻", true, 50, 0, 浮(3), 浮(3), 浮(3), 0, 15, 5, 中(0.13f, 30), 0.1f, {}, 0, 自定义, "暂无", 10, 22, 1.5f, 6, 0.15f);
constexpr 行 kf3 = B("普攻", "普攻", true, 120, 0, 飞(8), 飞(10), 飞(10), 0, 5, 10, 中(0.15f, 60), 0.2f, {}, 2, 自定义, "暂无", 10, 16, 1.5f, 8, 0.2f);
constexpr 行 kg2 = B("普攻", "普攻", false, 60, 0, 飞(3), 僵(1, "地面受击1"), 飞(5), 2, 10, 5, 无吸(3.5f), 0, {}, 1, 自定义, "暂无", 0, 13, 3, 7, 0.15f);
// kg3a and kg3b differ only in the standing reaction clip. The frame table draws one of them at
// random, which varies the target's pose without changing the strength of the hit.
constexpr 行 kg3a = B("普攻", "普攻", true, 80, 0, 浮(4), 僵(1.3f, "地面受击1"), 飞(10), 2, 5, 5, 中(0.13f, 30), 0, {}, 1, 自定义, "暂无", 0, 18, 3.5f, 12, 0.15f);
constexpr 行 kg3b = B("普攻", "普攻", true, 80, 0, 浮(4), 僵(1.3f, "地面受击2"), 飞(10), 2, 5, 5, 中(0.13f, 30), 0, {}, 1, 自定义, "暂无", 0, 18, 3.5f, 12, 0.15f);
constexpr 行 kg4 = B("普攻", "普攻", true, 160, 0, 飞(9), 飞(15), 飞(15), 2, 5, 10, 无吸(0), 0.2f, {}, 2, 自定义, "暂无", 0, 18, 3.5f, 12, 0.2f);
constexpr 行 kh1 = B("普攻", "普攻", false, 100, 0, 飞(3), 僵(1, "地面受击1"), 飞(5), 0, 10, 5, 无吸(3.5f), 0, {}, 1, 自定义, "暂无", 10, 20, 1.5f, 9, 0.15f);
constexpr 抓 kh2 = G(300, k空4a, 0.1f, "地面受击2", {}, 2, {"打击", 4}, 18, 2, 11);
// 无效 fills the air, standing and lying states, so this row gives a state reaction only to a target
// held under k空4a, which is launched by 飞(16).
constexpr 行 kh3 = 破(B("二技能", "二技能", true, 50, 1, 无效, 无效, 无效, 1, 17, 6, 无吸(0), 0.2f, {"两次", 2}, 1, {"暂无", 4}, "暂无", 0, 15, 2, 7, 0.2f), 飞(16), k空4a);
constexpr 行 kk1低 = B("一技能", "一技能", true, 400, 2, 浮(3, "空中受击2"), 浮(3, "空中受击2"), 浮(3, "空中受击2"), 2, 1, 10, 无吸(3.5f), 0.15f, {"两次", 2}, 0, 自定义, "一技能命中", 0, 6, 2, 9, 1);
constexpr 行 kk1高 = B("一技能", "一技能", true, 400, 2, 浮(3, "空中受击2"), 浮(3, "空中受击2"), 浮(3, "空中受击2"), 2, 1, 10, 无吸(3.5f), 0.15f, {"两次", 2}, 0, 自定义, "一技能命中", 0, 6, 2, 12, 1);
constexpr 行 ku5 = B("奥义", "奥义", true, 330, 1, 浮(6), 飞(15), 飞(15), 1, 6, 8, 无吸(0), 0, {"单次", 1}, 1, {"打击", 7}, "暂无", 0, 40, 7, 15, 0.2f);
constexpr 行 ku6 = B("奥义", "奥义", true, 360, 1, 飞(10), 飞(15), 飞(15), 1, 10, 10, 无吸(0), 0.2f, {"定格", 1}, 1, {"打击", 4}, "暂无", 0, 40, 7, 15, 0.2f);
constexpr 行 ku51 = B("奥义", "奥义", true, 500, 1, 浮(6), 飞(15), 飞(15), 1, 6, 8, 无吸(0), 0, {}, 1, {"打击", 7}, "暂无", 0, 40, 7, 15, 0.2f);
// clang-format on

void 限位(特& s) { s.特效单次限位(0); }
engine::Vec3 根(const 特& s) { return s.底座变换()->position(); }
// Frames a point 6 above the effect's root, at depth 0. Without a camera director the request is
// dropped and the strike goes on.
void 特写(特& s, float 速度, float 缩放) {
    const engine::Vec3 r = 根(s);
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写不限位({r.x, r.y + 6, 0}, 速度, 5, 缩放, 60);
}
// The flag is cleared before the box exists, because 命中回调 ignores a contact while it is true.
// 是否飞行物 is what lets an opposing wave turn this shot around in OnBoxEnter.
void 弹射起飞(特& s, float d, float v, const 行& box) {
    s.普攻是否命中 = false;
    s.水平移动(d, v);
    s.是否飞行物 = true;
    s.生成攻击框(box);
}
// Opens the reflect window and marks the wave itself as a flying effect, so it also meets that
// part of an opposing wave's test. Label 2 of either wave clip closes the window again.
void 波(特& s, float d, float v, const 行& box) {
    s.是否可以反弹 = true;
    s.是否飞行物 = true;
    s.水平移动(d, v);
    s.生成攻击框(box);
}

// A row is chosen by clip name and label together, so label 1 means something else in each clip.
// In the three normal-attack clips label 2 launches the shot and label 3 is the burst. Label 3
// sets 普攻是否命中 itself, so a shot that bursts without a contact cannot be sent back by a late report
// from its flying box.
const 帧事件行<特> k帧表[] = {
    {"1a特效", 1, [](特& s) { s.普攻是否命中 = false; s.生成攻击框(ka1); }},
    {"1a特效", 2, [](特& s) { 弹射起飞(s, 10.5f, 35, ka2); }},
    {"1a特效", 3, [](特& s) { s.播放音效(0); s.普攻是否命中 = true; s.生成攻击框(ka3); 抖动("单次", 2); }},
    {"2a特效", 1, [](特& s) { s.普攻是否命中 = false; s.生成攻击框(ka1); }},
    {"2a特效", 2, [](特& s) { 弹射起飞(s, 10.5f, 35, kb2); }},
    {"2a特效", 3, [](特& s) { s.播放音效(1); s.普攻是否命中 = true; s.生成攻击框(ka3); 抖动("单次", 2); }},
    {"3a特效", 1, [](特& s) { s.普攻是否命中 = false; s.生成攻击框(kc1); }},
    {"3a特效", 2, [](特& s) { 弹射起飞(s, 14.5f, 40, kc2); }},
    {"3a特效", 3, [](特& s) { s.播放音效(0); s.普攻是否命中 = true; s.生成攻击框(kc3); 抖动("两次", 1); }},
    {"4a特效", 1, 限位},
    {"4a特效", 2, [](特& s) { s.生成抓取框(kd2); }},
    {"4a特效", 3, [](特& s) { s.播放音效(1); s.生成攻击框(kd3); }},
    {"空中1a特效", 1, [](特& s) { s.生成攻击框(ke1); }},
    {"空中1a特效", 2, [](特& s) { s.生成攻击框(ke2); }},
    {"空中1a特效", 3, [](特& s) { s.普攻是否命中 = true; s.生成攻击框(ke3); 抖动("单次", 2); }},
    {"空中2a特效", 1, [](特& s) { s.生成攻击框(kf1); }},
    {"空中2a特效", 2, [](特& s) { s.生成攻击框(kf2); }},
    {"空中2a特效", 3, [](特& s) { s.生成攻击框(kf3); 抖动("单次", 2); }},
    {"空中3a特效", 1, [](特& s) { s.特效限位 = true; }},
    {"空中3a特效", 2, [](特& s) { s.生成攻击框(kg2); }},
    {"空中3a特效", 3, [](特& s) { s.生成攻击框(MyTools::生成随机数(0, 1) == 0 ? kg3a : kg3b); }},
    {"空中3a特效", 4, [](特& s) { s.生成攻击框(kg4); 抖动("单次", 2); }},
    {"空中4a特效", 1, [](特& s) { 限位(s); s.生成攻击框(kh1); }},
    {"空中4a特效", 2, [](特& s) { s.生成抓取框(kh2); 抖动("上下", 2); 抖动("定格", 1); }},
    {"空中4a特效", 3, [](特& s) { s.生成攻击框(kh3); }},
    {"一技能1段特效", 1, [](特& s) { 波(s, 17, 45, kk1低); }},
    {"一技能1段特效", 2, [](特& s) { s.是否可以反弹 = false; }},
    {"一技能1段特效2", 1, [](特& s) { 波(s, 18, 50, kk1高); }},
    {"一技能1段特效2", 2, [](特& s) { s.是否可以反弹 = false; }},
    {"奥义特效", 1, 限位},
    {"奥义特效", 2, [](特& s) { 特写(s, 100, 1.4f); }},
    {"奥义特效", 3, [](特& s) { 抖动("定格", 1); 特写(s, 60, 1.5f); 径向模糊(2, 2.5f); }},
    {"奥义特效", 4, [](特& s) { s.播放音效(MyTools::生成随机数(0, 1) == 0 ? 2 : 3); }},
    {"奥义特效", 5, [](特& s) { s.生成攻击框(ku5); }},
    {"奥义特效", 6, [](特& s) { s.生成攻击框(ku6); }},
    {"奥义特效", 51, [](特& s) { 抖动("定格", 2); 抖动("上下", 2); s.生成攻击框(ku51); }},
};

}  // namespace

// A pooled effect starts every use unable to reflect: only the wave's own labels open the window.
void Dovrell特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    是否可以反弹 = false;
}

// The label alone does not identify an event; the animator's current state supplies the clip half
// of the key. Without an animator there is no key and the event is ignored.
void Dovrell特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<特>("Dovrell特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

// Two kinds of contact arrive here. The normal-attack names act on this effect, stopping it and
// moving it to its burst, while "一技能命中" acts on the target. Any other name does nothing.
void Dovrell特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    const char* clip = 回调效果 == "普攻命中检测1"   ? "1a特效"
                       : 回调效果 == "普攻命中检测2" ? "2a特效"
                       : 回调效果 == "普攻命中检测3" ? "3a特效"
                                                     : nullptr;
    if (clip) {
        // Only the first contact counts. With two targets in the box, the first sets the flag and
        // the second returns here, so the clip is not put back to frame 17 a second time.
        if (普攻是否命中) return;
        普攻是否命中 = true;
        // The long flight (10.5 at 35, or 14.5 at 40 for the third shot) gives way to a short
        // drift, so the burst plays close to the point of contact.
        if (回调效果 == "普攻命中检测3") 水平移动(0.5f, 3);
        else 水平移动(0.3f, 1);
        特效转阶段(clip, 17);
        return;
    }
    // The target is checked only from here on, since the normal-attack branch above never touches
    // it.
    if (回调效果 != "一技能命中" || !命中目标) return;
    // The screen ripple comes before the armour test, so a target too heavily armoured to be held
    // still shows that the wave connected.
    if (RadialBlur* blur = RadialBlur::OnMainCamera()) blur->波动(0.25f, 30);
    // Armour decides the rest. Levels 0 and 1 get "一技能命中" and a hold of 1.6, level 2 gets "一技能命中2"
    // and 1.2, and level 3 or more leaves here with neither.
    if (命中目标->霸体等级 > 2) return;
    const bool light = 命中目标->霸体等级 < 2;
    if (const engine::GameObject* tpl = 通用特效(1)) {
        engine::Transform* sprite = 命中目标->角色位置.Get();
        const engine::Vec3 p = sprite ? sprite->position() : engine::Vec3{};
        // The target spawns the effect and is bound to it, so the effect follows the one who was
        // hit. The facing still comes from the wave.
        命中目标->生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y}, .水平方向 = 攻击方向, .动画 = light ? "一技能命中" : "一技能命中2", .跟随类型 = "跟随角色",
                     .绑定角色 = 命中目标});
    }
    命中目标->卡肉(light ? 1.6f : 1.2f);
}

// The tests run from cheap to specific: the window is open, the other area belongs to an Attack,
// that box is on the other side, and a flying effect carries it. A box with no flying effect
// behind it is left alone.
void Dovrell特效脚本::OnBoxEnter(engine::TriggerArea* other) {
    攻击特效脚本::OnBoxEnter(other);
    if (!是否可以反弹 || !other) return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    // This also stops a second reflection. A "敌方" box entering a "己方" wave becomes "己方", so if it
    // enters again the sides match and it passes.
    if (!box || box->归属 == 归属) return;
    攻击特效脚本* shot = box->当前特效();
    if (!shot || !shot->是否飞行物) return;
    // The box keeps a side and a knock-back direction of its own. Turning only the effect would
    // send it back while its box still struck for the old side.
    box->归属 = box->归属 == "敌方" ? "己方" : "敌方";
    box->击退方向 = box->击退方向 == 1 ? -1 : 1;
    // The flying effect keeps its owner and its frame script; only its side and way change.
    const int D = shot->攻击方向;
    // D holds the direction from before the turn. A shot with D at 1 gets a yaw of 180 and
    // direction -1; any other gets a yaw of 0 and direction -D.
    shot->底座变换()->SetEulerAngles({0, D == 1 ? 180.0f : 0.0f, 0});
    shot->归属 = shot->归属 == "敌方" ? "己方" : "敌方";
    shot->攻击方向 = -D;
    // Started last, once the new direction is in place. The way back uses 18 and 50, the numbers
    // of the second wave clip, whatever the shot was launched with.
    shot->水平移动(18, 50);
}
