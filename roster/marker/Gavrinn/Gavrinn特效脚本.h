#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// The effect objects of Gavrinn: the thrown kunai (which plant markers where they land), the
// markers, the golden 迅雷印 strikes and the two halves of the ultimate. Its frame script
// (Gavrinn特效脚本.cpp) dispatches on the clip playing; hits go back to the owner as mark keys.
class Gavrinn特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Gavrinn特效脚本)
public:
    INKSTORM_OVERRIDES(B动画事件, 命中回调, 抓取回调)
};
