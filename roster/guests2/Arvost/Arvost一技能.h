#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// Every effect object of Arvost, told apart by its clip: the skill-one slash (its first hit marks
// the target for the teleport of "一技能2" and bursts in its place), the sub-skill projectile that
// bursts on contact or at its frame 1, the combo burst of "二技能z1" and the ultimate's strike.
class Arvost一技能 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Arvost一技能)
public:
    bool 一技能是否命中 = false;  // the slash or projectile of this use has reported its first hit

    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
};
