#pragma once

#include "engine/Math.h"
#include "fighter/攻击特效脚本.h"

// The travelling strike of Tamrenn's third-skill third stage (clip "Tamrenn技能1"): it records
// where it started, travels 5.5 units, and strikes twice from that start; its boxes belong to the
// fighter, so their callbacks reach it.
class Tamrenn技能 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Tamrenn技能)
public:
    engine::Vec2 初始位置;  // the root's position at event 0

    void B动画事件(int 触发帧) override;
};
