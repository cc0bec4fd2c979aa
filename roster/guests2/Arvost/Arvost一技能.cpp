/*
 * Drives the effect objects of one fighter from their animation clips: the clip name and frame
 * number select a table row, which spawns the matching hit box. Boxes with a callback name report
 * back to 命中回调, which marks the target on the owning Arvost or turns the travelling object into
 * its burst. The slash goes back to the pool and leaves a separate effect behind, while the
 * projectile stays and changes its clip.
 */
#include "roster/guests2/Arvost/Arvost一技能.h"

#include "battle/镜头效果.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "roster/guests2/Arvost/Arvost.h"
#include "roster/guests2/Arvost/Arvost框行.h"

ENGINE_REGISTER_COMPONENT(Arvost一技能);

namespace {

using namespace arvost;
using namespace 镜头效果;
using 特 = Arvost一技能;

// The slash comes in two parts. This weak box of 50 damage travels with the object and serves to
// report contact; S6 then deals 500 at the place of impact.
constexpr 攻击框行 S4 = 框("一技能", "一技能", "跟随底座", 50, 1, 飞(0), 飞(0), 飞(0), 0, 0, {"上下", 0}, 0, {"暂无", 0},
                          "一技能命中", 1, 4.8f, 1.8f, 6.8f, 0.5f, 0, 0);
constexpr 攻击框行 S6 = 框("一技能", "一技能", "不跟随", 500, 1, 飞(13), 飞(16), 飞(16), 1, 1, {"上下", 3}, 10, {"斩击", 2}, "",
                          1, 5, 1.75f, 6.8f, 0.15f, 17, 7, 不吸, 0.05f);
// Same split for the projectile: S1 touches for 50 and pulls the target in, S2 is the burst with
// 400 and a wider reach, 8.37 against 4.84.
constexpr 攻击框行 S1 = 框("一技能", "子技能", "跟随底座", 50, 1, 飞(5), 飞(5), 飞(5), 0, 0, {"上下", 0}, 1, {"暂无", 0},
                          "子技能命中", 0.71f, 4.84f, 1.8f, 5.5f, 0.2f, 0, 0, {"水平吸附", 1.5f, 1, 50});
constexpr 攻击框行 S2 = 框("一技能", "子技能", "跟随底座", 400, 1, 飞(15), 飞(15), 飞(15), 0, 0, {"两次", 3}, 10, {"暂无", 0}, "",
                          2.28f, 8.37f, 2.2f, 6.5f, 0.1f, 0, 0, 不吸, 0.4f);
constexpr 攻击框行 S3 = 框("一技能", "普攻", "不跟随", 150, 0, 飞(9, "空中受击2"), 僵(0.7f, "地面受击2"), 飞(10, "空中受击2"), 0, 1,
                          {"两次", 2}, 0, {"斩击", 2}, "", 5.9f, 13.17f, 1.5f, 6.5f, 0.2f, 20, 5, {"水平吸附", 7.5f, 0.1f, 40});
// Its callback name matters more than a label: 命中回调 compares the string, so both places must
// change together.
constexpr 攻击框行 S5 = 框("一技能", "一技能", "不跟随", 900, 1, 飞(20), 飞(20), 飞(20), 0, 0, {"两次", 3}, 0, {"暂无", 0},
                          "Arvost组合技", 8.79f, 20, 2.6f, 10, 0.5f, 0, 0, 不吸, 0.4f);
// Three beats of one strike: U0 lifts, U1 keeps airborne targets up and U2 throws them off with
// speed 50. A target hit by all three takes base damage of 120 + 100 + 300 = 520.
constexpr 攻击框行 U0 = 框("奥义", "奥义", "不跟随", 120, 1, 浮(7), 浮(7), 浮(7), 1, 1, {"上下", 2}, 0, {"打击", 1}, "", 0, 33, 6,
                          15, 0.1f, 1, 15, 不吸, 0.05f);
constexpr 攻击框行 U1 = 框("奥义", "奥义", "不跟随", 100, 1, 浮(3), 飞(9), 飞(9), 1, 1, {"上下", 1}, 0, {"打击", 1}, "", 0, 33, 6,
                          20, 0.1f, 1, 15, 不吸, 0.05f);
constexpr 攻击框行 U2 = 框("奥义", "奥义", "不跟随", 300, 1, 飞(16), 飞(18), 飞(18), 1, 1, {"上下", 1}, 0, {"打击", 1}, "", 0, 35,
                          6, 20, 0.1f, 50, 5, 不吸, 0.25f);

// The projectile bursts: its burst clip from the start, its travel stopped.
void 爆开(特& s) {
    // Starting the burst clip at 0 leads to its own table row, which spawns S2; no box is made
    // here.
    s.特效转阶段("Arvost子技能2", 0);
    // The S2 box follows the base, so without this stop the burst and its box would drift on.
    s.水平移动(0, 0);
}

// Rows are found by clip and frame, so renaming a clip silences its row. The first frame of a
// travelling clip resets 一技能是否命中, because a pooled object still carries the value of its last use.
const 帧事件行<特> k帧表[] = {
    {"Arvost一技能", 0, [](特& s) { s.一技能是否命中 = false; s.是否飞行物 = true; s.生成攻击框(S4); }},
    {"Arvost子技能1", 0, [](特& s) { s.一技能是否命中 = false; s.是否飞行物 = true; s.生成攻击框(S1); }},
    {"Arvost子技能1", 1, [](特& s) { s.特效转阶段("Arvost子技能2", 0); 抖动("两次", 3); s.播放音效(0); s.水平移动(0, 0); }},
    {"Arvost子技能2", 0,
     [](特& s) {
         s.一技能是否命中 = false;
         s.是否飞行物 = true;
         径向模糊(3, 0.3f);
         s.生成攻击框(S2);
     }},
    {"一追二a", 0, [](特& s) { s.生成攻击框(S3); }},
    {"Arvost组合技1", 0, [](特& s) { s.生成攻击框(S5); }},
    {"Arvost奥义", 0, [](特& s) { s.生成攻击框(U0); }},
    {"Arvost奥义", 1, [](特& s) { s.生成攻击框(U1); }},
    {"Arvost奥义", 2, [](特& s) { s.生成攻击框(U2); }},
};

}  // namespace

void Arvost一技能::B动画事件(int 触发帧) {
    // Without an animator there is no clip name to look up, so the event is dropped.
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<特>("Arvost一技能帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Arvost一技能::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // Null when the bound character is gone or is another type; the effects still burst then, and
    // just the mark is skipped.
    Arvost* owner = dynamic_cast<Arvost*>(绑定角色.Get());
    if (回调效果 == "一技能命中") {
        // The box may hit several fighters, but the first one takes the mark and sets off the
        // burst.
        if (一技能是否命中) return;
        一技能是否命中 = true;
        if (owner && 命中目标) owner->一技能追踪目标 = 命中目标;
        // Position and scale are read before the object returns to the pool, as the burst has to
        // appear where and as large as the slash was.
        engine::Transform* root = 底座变换();
        const engine::Vec3 at = root ? root->position() : engine::Vec3{};
        const engine::Vec3 scale = root ? root->localScale : engine::Vec3{1, 1, 1};
        对象池销毁();
        生成攻击框(S6);
        if (const engine::GameObject* tpl = 通用特效(0))
            生成纯特效({.特效 = tpl, .生成位置 = {at.x, at.y}, .生成大小 = {scale.x, scale.y}, .水平方向 = 攻击方向, .动画 = "Arvost一技能2",
                   .绑定特效 = this});
    } else if (回调效果 == "子技能命中") {
        爆开(*this);
        if (Character* c = 绑定角色.Get()) c->播放音效(25);
    } else if (回调效果 == "Arvost组合技") {
        // The combo burst marks as well, replacing an earlier mark, so the teleport can follow
        // from it.
        if (owner && 命中目标) owner->一技能追踪目标 = 命中目标;
    }
}
