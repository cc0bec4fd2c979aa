#pragma once

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// Lenvask's cannon shots ("一技能炮1" to "一技能炮3", which explode on first contact or at the end
// of their flight, and the air shot "一技能炮空中") and the skill-two claw ("二技能爪子").
class Lenvask技能特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Lenvask技能特效脚本)
public:
    bool 一技能是否命中 = false;  // this shot has exploded (by contact or by itself)

    INKSTORM_OVERRIDES(B动画事件, 命中回调)
};
