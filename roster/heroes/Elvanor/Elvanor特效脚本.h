#pragma once

#include "fighter/攻击特效脚本.h"

// The flying needles of Elvanor's slide attack, played with the clip "雷啸飞针飞行": label 1 makes
// them a projectile, strikes and sends them 18 forward; label 2 strikes twice more. Any other
// clip reacts to no label.
class Elvanor特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Elvanor特效脚本)
public:
    void B动画事件(int 触发帧) override;
};
