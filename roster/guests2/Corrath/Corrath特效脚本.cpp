// Corrath's effect frame script and every box its effects spawn at their root along their facing.
#include "roster/guests2/Corrath/Corrath特效脚本.h"

#include "battle/镜头效果.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Corrath特效脚本);

namespace {

using namespace 镜头效果;
using 行 = 攻击框行;
using 效 = 攻击框行::状态效果;
using 吸 = 攻击框行::吸附参数;
using 型 = 攻击框行::类型参数;
using 特 = Corrath特效脚本;

// These four helpers differ only in the reaction kind. The clip is "空中受击1" in each, so a row
// chooses just the kind and its amount.
constexpr 效 飞(float a) { return {"击飞", a, "空中受击1"}; }
constexpr 效 浮(float a) { return {"浮空", a, "空中受击1"}; }
constexpr 效 纯吸(float a) { return {"纯吸附", a, "空中受击1"}; }
constexpr 效 无(float a) { return {"暂无", a, "空中受击1"}; }

// One effect box: label (also its point category), follow, damage, strength, the three reactions,
// knock-back (kind, strength, speed, drag), pull, hit-stop, shake, hit sound, spark, and the
// geometry (offset, size, air range, duration).
constexpr 行 B(const char* 说明, bool 跟随, int 伤害, int 强度, 效 空, 效 站, 效 躺, const char* 退, int 退强, float 速度,
              float 阻力, 吸 吸附, float 卡, 攻击框行::抖动参数 抖, int 音, 型 火, float dx, float 宽, float 深, float 高, float 持续) {
    // Every row built here has an air band that starts at 0 and ends at 高, and carries no reaction
    // of its own for a grabbed target. The last row field that varies by call, 跟随, turns a plain
    // bool into the follow mode, so a travelling effect needs true for its boxes to move with it.
    return 行{.说明 = 说明, .给豆类型 = 说明, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随 ? 框跟随方式::跟随底座 : 框跟随方式::不跟随, .dx = dx, .宽 = 宽, .深 = 深,
            .持续 = 持续, .高度 = {false, 0, 高}, .浮空 = 空, .站立 = 站, .躺地 = 躺, .击退 = {退, 退强, 速度, 阻力}, .卡肉 = 卡, .抖动 = 抖,
            .音效 = 音, .火花 = 火, .被抓 = {"暂无", 0, "受击动作"}, .破抓标志 = "", .吸附 = 吸附};
}
constexpr 吸 无吸(float x, float t, float v) { return {"暂无", x, t, v}; }
constexpr 吸 中(float x, float t, float v) { return {"中心吸附", x, t, v}; }

// clang-format off
constexpr 行 kE1  = B("普攻", false, 120, 0, 飞(6.5f), 飞(8), 无(6), "水平击退", 0, 5, 10, 无吸(3.5f, 0.1f, 20), 0.05f, {"暂无", 1}, 4, {"属性", 2}, 6.5f, 17, 1.5f, 5.5f, 0.2f);
// The first three boxes of this clip differ only in the airborne reaction: 飞(2), then 浮(2), then
// 浮(3). With the closing kE5, a target caught by all four takes 40 + 40 + 40 + 100 = 220 of row
// damage.
constexpr 行 kE2  = B("普攻", false, 40, 0, 飞(2), 飞(5), 飞(5), "水平击退", 0, 5, 10, 无吸(0, 0.1f, 20), 0, {"单次", 1}, 0, {"属性", 2}, 3, 10, 1.5f, 6, 0.1f);
constexpr 行 kE3  = B("普攻", false, 40, 0, 浮(2), 飞(5), 飞(5), "水平击退", 0, 5, 10, 无吸(0, 0.1f, 20), 0, {"单次", 1}, 0, {"属性", 2}, 3, 10, 1.5f, 6, 0.1f);
constexpr 行 kE4  = B("普攻", false, 40, 0, 浮(3), 飞(5), 飞(5), "水平击退", 0, 5, 10, 无吸(0, 0.1f, 20), 0, {"单次", 1}, 0, {"属性", 2}, 3, 10, 1.5f, 6, 0.1f);
constexpr 行 kE5  = B("普攻", false, 100, 0, 飞(10), 飞(12), 飞(12), "水平击退", 0, 10, 10, 无吸(0, 0.1f, 20), 0.1f, {"暂无", 1}, 4, {"属性", 2}, 3, 12, 2, 7, 0.2f);
// A pure pull without damage. It spawns together with kE7 and is much wider (20 against 8), so
// targets outside the damaging box are drawn to the centre where kE7 and then kE8 strike.
constexpr 行 kE6  = B("二技能", true, 0, 2, 纯吸(4), 纯吸(5), 纯吸(5), "水平击退", 2, 10, 10, 中(0, 0.1f, 14), 0, {"单次", 1}, 0, {"暂无", 1}, 0, 20, 3.6f, 12, 0.1f);
constexpr 行 kE7  = B("二技能", true, 100, 1, 浮(4), 飞(5), 飞(5), "暂无", 1, 10, 10, 无吸(0, 0.1f, 15), 0, {"单次", 1}, 2, {"打击", 7}, 0, 8, 3, 9, 0.1f);
constexpr 行 kE8  = B("二技能", true, 200, 1, 飞(13), 飞(14), 飞(14), "水平击退", 1, 15, 10, 无吸(0, 0.1f, 15), 0.1f, {"单次", 2}, 2, {"打击", 7}, 0, 10, 3.5f, 10, 0.2f);
constexpr 行 kE9  = B("一技能", true, 250, 1, 浮(4), 飞(5), 飞(5), "暂无", 1, 10, 10, 无吸(0, 0.1f, 15), 0, {"暂无", 1}, 0, {"打击", 1}, 0, 6, 3, 9, 0.15f);
constexpr 行 kE10 = B("一技能", true, 400, 1, 飞(12), 飞(13), 飞(13), "水平击退", 1, 20, 5, 无吸(1.5f, 0.1f, 15), 0.1f, {"单次", 2}, 1, {"打击", 4}, 0, 8, 3, 10, 0.15f);
// The strike widens from box to box: 18, 25, 30 and finally 35 in kE14. The first three pull to
// the centre, which keeps targets in reach of the last one, the only one of the four that launches
// with 飞 and knocks back.
constexpr 行 kE11 = B("奥义", false, 140, 1, 浮(5), 飞(5), 飞(5), "暂无", 1, 10, 10, 中(0, 0.1f, 15), 0, {"单次", 2}, 3, {"斩击", 3}, 0, 18, 3.5f, 10, 0.1f);
constexpr 行 kE12 = B("奥义", false, 140, 1, 浮(5), 飞(5), 飞(5), "暂无", 1, 10, 10, 中(0, 0.1f, 15), 0, {"单次", 2}, 3, {"斩击", 3}, 0, 25, 4, 10, 0.1f);
constexpr 行 kE13 = B("奥义", false, 130, 1, 浮(5), 飞(5), 飞(5), "暂无", 1, 10, 10, 中(0, 0.1f, 15), 0, {"单次", 2}, 3, {"斩击", 3}, 0, 30, 5, 10, 0.1f);
constexpr 行 kE14 = B("一技能", false, 200, 1, 飞(15), 飞(16), 飞(16), "水平击退", 1, 5, 10, 无吸(0, 0.1f, 15), 0.1f, {"暂无", 2}, 3, {"斩击", 3}, 0, 35, 6, 10, 0.2f);
// clang-format on

void 骨墙(特& s) {
    // Without an owner no wall can be made, because the wall is created through the owner.
    Character* owner = s.绑定角色.Get();
    if (!owner) return;
    const engine::Vec3 r = s.底座变换()->position();
    // The wall stands one 攻击方向 ahead of the root: with the root at x = 10 and a direction of -1
    // its centre is at x = 9. It takes its side from the effect's own 归属.
    owner->生成墙体框({.说明 = "骨墙", .墙体类型 = "阻挡", .归属 = s.归属.c_str(), .宽 = 3, .深 = 3, .高度 = {.高 = 9},
                       .持续 = 2.8f}, {r.x + static_cast<float>(s.攻击方向), r.y}, owner);
}

// The strike hands the halted "奥义" back to its owner at frame 130 (an owner that has left the
// move meanwhile, hit or released, is not pulled back into it).
void 交还奥义(特& s) {
    Character* owner = s.绑定角色.Get();
    // The stage is set to frame 130 before the halt is lifted, so the clip resumes from there.
    if (owner && owner->攻击状态 == "奥义") {
        owner->攻击转阶段("奥义", "奥义", 130, false);
        owner->动画停止解除();
    }
    // This stands outside the check on purpose of order: the camera is restored even when the
    // owner is gone or has left the move.
    镜头恢复();
}

const 帧事件行<特> k帧表[] = {
    {"普攻1段特效", 1, [](特& s) { s.生成攻击框(kE1); }},
    {"普攻3段特效", 1, [](特& s) { s.生成攻击框(kE2); }},
    {"普攻3段特效", 2, [](特& s) { s.生成攻击框(kE3); }},
    {"普攻3段特效", 3, [](特& s) { s.生成攻击框(kE4); }},
    {"普攻3段特效", 4, [](特& s) { s.生成攻击框(kE5); }},
    {"二技能风暴特效", 0,
     [](特& s) {
         // Label 0 sets the storm moving before its first box exists. Its boxes kE6 to kE8 follow
         // the root, so they travel along with it.
         s.水平移动(12, 8);
         s.特效限位 = true;
         s.是否飞行物 = true;
     }},
    {"二技能风暴特效", 1, [](特& s) { s.生成攻击框(kE6); s.生成攻击框(kE7); }},
    {"二技能风暴特效", 2, [](特& s) { s.生成攻击框(kE8); }},
    {"一技能骨墙特效", 1, [](特& s) { 抖动("上下", 2); s.生成攻击框(kE9); }},
    {"一技能骨墙特效", 2, [](特& s) { s.生成攻击框(kE10); }},
    {"一技能骨墙特效", 3, 骨墙},
    {"奥义特效", 1, [](特& s) { s.生成攻击框(kE11); }},
    {"奥义特效", 2, [](特& s) { s.生成攻击框(kE12); }},
    {"奥义特效", 3, [](特& s) { s.生成攻击框(kE13); }},
    {"奥义特效", 4,
     [](特& s) {
         s.生成攻击框(kE14);
         抖动("定格", 1);
         径向模糊(3.5f, 0.5f);
     }},
    {"奥义特效", 5, 交还奥义},
};

}  // namespace

void Corrath特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    // Labels such as 1 and 2 recur in several clips, so the name of the state playing now decides
    // which row applies.
    执行帧事件<特>("Corrath特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}
