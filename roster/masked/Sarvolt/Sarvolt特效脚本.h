#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// Sarvolt's effect objects: the fireballs (which explode on the first opposing contact), the
// explosive tags and the ultimate strike (which resumes its owner).
class Sarvolt特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Sarvolt特效脚本)
public:
    bool 一技能是否命中 = false;

    void OnEnable() override;
    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
};
