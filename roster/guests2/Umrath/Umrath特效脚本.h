#pragma once

#include "roster/guests2/Yorrand/鸣神特效脚本.h"

// Umrath's effect objects, told apart by their clip: the lightning balls, the ground spikes (the
// last one homes in on the nearest opponent within 4.5 across and 2 deep) and the ultimate's
// follow-up, with Umrath's own numbers.
class Umrath特效脚本 : public 鸣神特效脚本 {
    ENGINE_COMPONENT(Umrath特效脚本)
public:
    void B动画事件(int 触发帧) override;
    void 刺追踪() { 鸣神特效脚本::刺追踪(4.5f, 2); }
};
