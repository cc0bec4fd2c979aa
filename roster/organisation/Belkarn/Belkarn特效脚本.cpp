/*
 * Turns the frame labels of Belkarn's effect clips into movement, sound and attack boxes, and
 * turns the hits of those boxes into energy for the owner. B动画事件 looks up the playing clip and the
 * label in k帧表, and the matching row spawns a box from one of the constexpr rows. Each of those
 * rows names a callback, and 命中回调 uses that name and the owner's form to choose the amount.
 */
#include "roster/organisation/Belkarn/Belkarn特效脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"
#include "roster/organisation/Belkarn/Belkarn.h"

ENGINE_REGISTER_COMPONENT(Belkarn特效脚本);

namespace {

using 行 = 攻击框行;
using S = Belkarn特效脚本;

constexpr 行::高度带 离地(float h) { return {false, 0, h}; }
constexpr 行::状态效果 飞(float a) { return {"击飞", a, "空中受击1"}; }

// The burst's boxes sit 3 below the object, at the marked opponent's base: a row has no dy, so the
// table spawns them through 生成框下移.
constexpr 行 k剑气{.说明 = "一技能剑气", .给豆类型 = "一技能", .伤害 = 500, .强度 = 1, .跟随 = "跟随底座", .dx = -0.5f,
                  .宽 = 11, .深 = 1.8f, .持续 = 0.5f, .高度 = 离地(8), .浮空 = 飞(10), .站立 = 飞(10), .躺地 = 飞(10),
                  .击退 = {"水平击退", 1, 13, 6}, .卡肉 = 0.1f, .抖动 = {"单次", 2}, .音效 = 1, .火花 = {"斩击", 3},
                  .被抓 = {"暂无", 0, "受击动作"}, .命中回调 = "一技能十字斩命中1"};
constexpr 行 k组合1{.说明 = "组合技剑气1", .给豆类型 = "一技能", .伤害 = 80, .强度 = 1, .跟随 = "跟随底座", .宽 = 10,
                   .深 = 1.8f, .持续 = 0.1f, .高度 = 离地(8), .浮空 = {"浮空", 2, "空中受击1"}, .站立 = 飞(6), .躺地 = 飞(6),
                   .击退 = {"水平击退", 1, 0, 0}, .抖动 = {"单次", 0}, .音效 = 2, .火花 = {"斩击", 3},
                   .被抓 = {"暂无", 0, "受击动作"}, .吸附 = {"水平吸附", 0, 0.1f, 5}, .命中回调 = "一技能一心剑气命中"};
constexpr 行 k组合2{.说明 = "组合技剑气2", .给豆类型 = "一技能", .伤害 = 120, .强度 = 1, .跟随 = "跟随底座", .宽 = 12,
                   .深 = 1.8f, .持续 = 0.2f, .高度 = 离地(8), .浮空 = 飞(12), .站立 = 飞(12), .躺地 = 飞(12),
                   .击退 = {"水平击退", 1, 0, 0}, .卡肉 = 0.1f, .抖动 = {"单次", 3}, .音效 = 3, .火花 = {"斩击", 3},
                   .被抓 = 飞(13), .破抓标志 = "Belkarn一心斩抓取", .命中回调 = "一技能一心剑气爆炸命中"};

// A box of the burst 3 below the root (the long form: a row has no vertical offset).
void 下方框(S& s, const 行& r) {
    // Without a root there is no position to spawn at, so the label produces no box.
    const engine::Transform* root = s.底座变换();
    if (!root) return;
    const engine::Vec3 p = root->position();
    const float f = static_cast<float>(s.攻击方向);
    // The position is given explicitly, so dx has to be mirrored here: dx 2 with facing -1 lands 2
    // to the left of the root.
    s.生成攻击框(r, {p.x + r.dx * f, p.y - 3}, f);
}

const 帧事件行<S> k帧表[] = {
    {"一技能剑气", 0,
     [](S& s) {
         s.水平移动(12, 60);
         s.是否飞行物 = true;
         s.生成攻击框(k剑气);
     }},
    {"组合技剑气", 0, [](S& s) { 下方框(s, k组合1); }},
    {"组合技剑气", 1, [](S& s) { s.播放音效(88); 下方框(s, k组合2); }},
};

}  // namespace

void Belkarn特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<S>("Belkarn特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Belkarn特效脚本::命中回调(const std::string& 回调效果, Character*, Character*) {
    Belkarn* owner = dynamic_cast<Belkarn*>(绑定角色.Get());
    if (!owner) return;
    // 是否二阶段 counts only in the strong form; in the other form the phase is 0 whatever that flag
    // says. One cross hit therefore pays 5, 8 or 10.
    const int phase = !owner->强者() ? 0 : (owner->是否二阶段 ? 2 : 1);
    if (回调效果 == "一技能十字斩命中1") owner->当前能量 += phase == 0 ? 5 : (phase == 1 ? 8 : 10);
    else if (回调效果 == "一技能一心剑气命中") owner->当前能量 += phase == 0 ? 0.25f : (phase == 1 ? 0.5f : 0.75f);
    else if (回调效果 == "一技能一心剑气爆炸命中") owner->当前能量 += phase == 0 ? 2 : (phase == 1 ? 3 : 5);
}
