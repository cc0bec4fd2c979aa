#pragma once

#include "fighter/攻击特效脚本.h"

// Corrath's attack effects, told apart by their clip: the slashes "普攻1段特效" and "普攻3段特效",
// the travelling storm "二技能风暴特效", the bone wall "一技能骨墙特效" (which raises a blocking
// wall where it stands) and the ultimate strike "奥义特效", which hands the halted ultimate back to
// the fighter at its frame 130.
class Corrath特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Corrath特效脚本)
public:
    void B动画事件(int 触发帧) override;
};
