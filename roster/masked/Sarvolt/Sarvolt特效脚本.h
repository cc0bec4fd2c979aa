#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// Sarvolt's effect objects: the fireballs (which explode on the first opposing contact), the
// explosive tags and the ultimate strike (which resumes its owner).
class Sarvolt特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Sarvolt特效脚本)
public:
    bool 一技能是否命中 = false;

    INKSTORM_OVERRIDES(OnEnable, B动画事件, 命中回调)
};
