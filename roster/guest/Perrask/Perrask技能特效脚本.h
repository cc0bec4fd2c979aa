#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// The effects of Perrask told apart by their clip: the normal-attack projectiles (the first marks
// what it hits), the rays, the skill-two grab, the combo blasts and the ultimate's blast.
class Perrask技能特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Perrask技能特效脚本)
public:
    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    void 抓取回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
};
