#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// Valdrisk's effects, told apart by their clip: the sword waves "普攻剑气" and "强化剑气" of the
// two finishers, the wave "二技能剑气" skill two leaves behind, and the winds "一技能风" and
// "一技能双风" of skill one. The enhanced wave loops its middle part and, once it has hit, pushes
// on and strikes a last time further out.
class Valdrisk特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Valdrisk特效脚本)
public:
    bool 是否命中 = false;
    int 循环次数 = 0;

    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
};
