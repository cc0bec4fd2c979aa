#pragma once
#include <string>

#include "roster/guests2/Yorrand/鸣神剑士.h"
#include "fighter/角色钩子.h"

// The second lightning swordsman, a reduced Yorrand with numbers of its own: the same chain, form,
// balls, spikes, guard and launch, but a parry that fires once (until a skill used from it or a
// launch clears it) and neither shortens cooldowns nor restarts, two slide stages out of the first
// skill stages, normal stages four and five that block, and the generic hard computer opponent.
// The guard's shield and the launch window come from its content: the guard clip raises the
// shield, the starting data leaves the launch window open.
//
// The frame script (A动画事件) is the table in Umrath帧表.cpp; the effects are Umrath特效脚本.
class Umrath : public 鸣神剑士 {
    ENGINE_COMPONENT(Umrath)
public:
    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 受击事件, A动画事件)
    // The clip events "护盾 <免伤值>" and "护盾解除" of the guard clips.
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;
};
