/*
 * Turns animation events of the effect clips into attack boxes, and hits of the detection boxes
 * into sub-skill unlocks. B动画事件 finds the row for the playing clip and frame in k帧表, whose
 * function spawns the box. A detection box carries a callback name that returns through 命中回调,
 * where the owner is unlocked and given its target.
 */
#include "roster/guest/Kestivar/Kestivar特效脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"
#include "roster/guest/Kestivar/Kestivar.h"

ENGINE_REGISTER_COMPONENT(Kestivar特效脚本);

namespace {

using 行 = 攻击框行;
using 特 = Kestivar特效脚本;

constexpr 行 检测(const char* 回调) {
    行 r{};
    r.说明 = "检测";
    r.给豆类型 = "检测";
    r.跟随 = "跟随底座";
    r.宽 = 24;
    r.深 = 4.5f;
    r.持续 = 0.3f;
    r.高度 = {false, 0, 11.8f};
    // All three target postures share one result, so the detection works the same on airborne,
    // standing and lying opponents.
    r.浮空 = r.站立 = r.躺地 = {"检测", 0, "受击动作"};
    r.命中回调 = 回调;
    return r;
}
constexpr 行 k蓝圈 = 检测("Crastel蓝圈检测");
constexpr 行 k蓝圈2 = 检测("Crastel蓝圈2检测");

// The partner's four strikes around the fighter.
constexpr 行 伙伴(float dx, int 音) {
    return 行{.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 40, .强度 = 1, .跟随 = "跟随底座", .dx = dx, .宽 = 10, .深 = 2.5f,
            .持续 = 0.1f, .高度 = {false, 0, 8.2f}, .浮空 = {"击飞", 4, "空中受击2"}, .站立 = {"僵直", 0.8f, "地面受击2"},
            .躺地 = {"击飞", 4, "空中受击2"}, .击退 = {"水平击退", 1, 10, 10}, .抖动 = {"单次", 1}, .音效 = 音, .火花 = {"斩击", 1}};
}

// The box of a partner strike at (dx, dy) from the root: rows carry no height offset, so the root
// is moved by dy for the spawn and back.
void 伙伴击(特& s, float dx, float dy, int 音) {
    engine::Transform* root = s.底座变换();
    // Copied before the move, so the root returns to exactly this position.
    const engine::Vec3 at = root->position();
    root->SetPosition({at.x, at.y + dy, at.z});
    s.生成攻击框(伙伴(dx, 音));
    root->SetPosition(at);
}

// Strikes go to dx 5, then above and below the base, then dx -5, with sounds 0 and 1 alternating.
const 帧事件行<特> k帧表[] = {
    {"Crastel蓝圈特效", 0, [](特& s) { s.生成攻击框(k蓝圈); }},
    {"Bilvorn蓝圈2特效", 0, [](特& s) { s.生成攻击框(k蓝圈2); }},
    {"Bilvorn召唤Rivost", 0, [](特& s) { 伙伴击(s, 5, 0, 0); }},
    {"Bilvorn召唤Rivost", 1, [](特& s) { 伙伴击(s, 0, 1, 1); }},
    {"Bilvorn召唤Rivost", 2, [](特& s) { 伙伴击(s, 0, -1, 0); }},
    {"Bilvorn召唤Rivost", 3, [](特& s) { 伙伴击(s, -5, 0, 1); }},
};

}  // namespace

void Kestivar特效脚本::Update() {
    攻击特效脚本::Update();
    // The circles are not moved here; the partner alone follows the owner's base.
    if (当前动画名 != "Bilvorn召唤Rivost") return;
    if (Character* owner = 绑定角色.Get())
        if (owner->底座位置) {
            const engine::Vec3 b = owner->底座位置->position();
            底座变换()->SetPosition({b.x, b.y, 0});
        }
}

void Kestivar特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<特>("Kestivar特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Kestivar特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    Kestivar* owner = dynamic_cast<Kestivar*>(绑定角色.Get());
    // A target already being hit does not count, and neither does an effect whose owner is not a
    // Kestivar.
    if (!owner || !命中目标 || 命中目标->受击状态 != "无") return;
    if (回调效果 == "Crastel蓝圈检测") {
        owner->Crastel子技能解锁();
        // Both circles write the same field, so the latest target caught replaces the earlier one.
        owner->蓝圈检测目标 = 命中目标;
    } else if (回调效果 == "Crastel蓝圈2检测") {
        owner->Crastel子技能二解锁();
        owner->蓝圈检测目标 = 命中目标;
    }
}
