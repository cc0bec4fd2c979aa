/*
 * Drives a moving two-hit strike from the events of one effect clip. Event 0 stores the root's
 * position and starts the travel; events 1 and 2 have the owning fighter spawn a box placed from
 * the stored x. 初始位置 is shared between them, so event 0 has to come first. Nothing happens while
 * another clip plays, and without an owner no box appears.
 */
#include "battle/镜头效果.h"
#include "roster/organisation/Tamrenn/Tamrenn技能.h"

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/攻击框行.h"
#include "roster/organisation/Tamrenn/Tamrenn.h"

ENGINE_REGISTER_COMPONENT(Tamrenn技能);

namespace {

using 行 = 攻击框行;

constexpr 行 k击1 = {.说明 = "", .给豆类型 = "二技能", .伤害 = 200, .强度 = 1, .dx = 3.93f, .宽 = 12, .深 = 2, .持续 = 0.15f,
                     .高度 = {false, 0, 8}, .浮空 = {"击落", 14, "空中受击1"}, .站立 = {"僵直", 1, "地面受击1"},
                     .躺地 = {"击飞", 4, "空中受击1"}, .击退 = {"水平击退", 1, 7, 7}, .卡肉 = 0.05f, .抖动 = {"上下", 0},
                     .音效 = 100, .被抓 = {"暂无", 0, "受击动作"}, .吸附 = {"水平吸附", 2.5f, 0.15f, 25},
                     .命中回调 = "Tamrenn"};
constexpr 行 k击2 = {.说明 = "", .给豆类型 = "二技能", .伤害 = 350, .强度 = 1, .dx = 3.21f, .宽 = 11, .深 = 2, .持续 = 0.15f,
                     .高度 = {false, 0, 7}, .浮空 = {"击飞", 14, "空中受击1"}, .站立 = {"击飞", 14, "空中受击1"},
                     .躺地 = {"击飞", 14, "空中受击1"}, .击退 = {"水平击退", 1, 0, 0}, .卡肉 = 0.1f, .抖动 = {"上下", 0},
                     .音效 = 2, .被抓 = {"暂无", 0, "受击动作"}, .吸附 = {"水平吸附", 0, 0, 0},
                     .命中回调 = "Tamrenn三技能3段"};

}  // namespace

void Tamrenn技能::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator || animator->CurrentStateName() != "Tamrenn技能1") return;
    const engine::Vec3 root = 底座变换()->position();
    Tamrenn* owner = dynamic_cast<Tamrenn*>(绑定角色.Get());
    const float f = static_cast<float>(攻击方向);
    if (触发帧 == 0) {
        初始位置 = {root.x, root.y};
        水平移动(5.5f, 45);
    } else if (触发帧 == 1) {
        // The x comes from the stored start, the y from the root now: with f = -1 and a start x of
        // 10 the box lies at 10 - 3.93 = 6.07.
        if (owner) owner->生成框于(k击1, {初始位置.x + k击1.dx * f, root.y}, f);
    } else if (触发帧 == 2) {
        // The raised damage goes into a copy, so the shared row keeps its 350 for the next strike.
        行 r = k击2;
        战斗通用事件* d = 战斗通用事件::Instance.Get();
        if (owner && owner->是否强化) {
            镜头效果::黑白化(0.13f);
            if (d) d->屏幕抖动("上下", 3);
            r.伤害 = 400;
        } else if (d) {
            d->屏幕抖动("上下", 2);
        }
        if (owner) owner->生成框于(r, {初始位置.x + r.dx * f, root.y}, f);
    }
}
