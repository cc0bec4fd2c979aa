#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// The effect objects of Falstren: the four skill-two waves and the ultimate's finisher. Its frame
// script (Falstren特效脚本.cpp) dispatches on the clip playing; the waves' energy keys go on to the
// fighter.
class Falstren特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Falstren特效脚本)
public:
    INKSTORM_OVERRIDES(B动画事件, 命中回调)
};
