#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

namespace engine {
class ParticleSource;
}  // namespace engine

// The effects of Tervolt told apart by their clip: the travelling skill-one orb "一技能特效" that
// hits again and again, the skill-two blast "二技能特效", the combo orb "组合技特效" that drags its
// catch along, and the ultimate object "奥义特效", which releases the fighter's frozen animation.
// The orbs trail particles while they travel.
class Tervolt特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Tervolt特效脚本)
public:
    int 循环计数 = 0;
    engine::Ref<engine::ParticleSource> 粒子特效;  // the trail: a ParticleSource in the tree

    INKSTORM_OVERRIDES(Awake, OnEnable, B动画事件, 命中回调)

    void 拖尾(bool on);
};
