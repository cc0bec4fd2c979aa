#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// The effect objects of Falstren: the four skill-two waves and the ultimate's finisher. Its frame
// script (Falstren特效脚本.cpp) dispatches on the clip playing; the waves' energy keys go on to the
// fighter.
class Falstren特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Falstren特效脚本)
public:
    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
};
