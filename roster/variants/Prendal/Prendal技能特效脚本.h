#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// Prendal's effect objects, told apart by their clip: the skill-one projectiles, the seal circle,
// the enhanced strike and the combo grab of skill two, the ultimate's close-up and explosion (which
// hand the fighter's frozen ultimate back and forth) and the beast "阴Quenvak".
class Prendal技能特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Prendal技能特效脚本)
public:
    void 特效事件(const std::string& 效果) override;
    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
};
