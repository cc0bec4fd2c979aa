#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// Pardrow's effect objects: the shuriken and the explosive tag, the fires, the combo's wind and
// fire, the ultimate strike, the black rod and the inner space (which only shows). The clip the
// fighter spawns it with decides which one it is.
class Pardrow特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Pardrow特效脚本)
public:
    bool 一技能是否命中 = false;  // the fire has been pushed on by a hit

    INKSTORM_OVERRIDES(OnEnable, B动画事件, 命中回调, 抓取回调)
};
