#pragma once

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// The captain's effect objects: the stone hand, the earth wall (and its shattering), the
// dismounting charge and the three stages of the ultimate.
class 石堡队长特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(石堡队长特效脚本)
public:
    bool 是否可以被打破 = false;  // authored on the wall object: skill two may shatter it

    INKSTORM_OVERRIDES(VisitFields, Update, B动画事件)
};
