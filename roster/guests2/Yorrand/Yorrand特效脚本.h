#pragma once
#include <string>

#include "roster/guests2/Yorrand/鸣神特效脚本.h"

// The effect objects of Yorrand's frames, told apart by their clip: the lightning balls
// "普攻雷球1" / "普攻雷球2", the ground spikes "二技能刺1" to "二技能刺3" (the last one homes in on
// the nearest opponent) and the ultimate's follow-up "奥义1段", which releases the fighter's frozen
// clip. The same script plays the clips of the dark form Zenvrik: the slashes "一技能特效1" to
// "一技能特效3", the combo grab "一技能组合技" and the ultimate "Zenvrik奥义特效".
class Yorrand特效脚本 : public 鸣神特效脚本 {
    ENGINE_COMPONENT(Yorrand特效脚本)
public:
    void B动画事件(int 触发帧) override;
    void 刺追踪() { 鸣神特效脚本::刺追踪(7, 2.5f); }
};
