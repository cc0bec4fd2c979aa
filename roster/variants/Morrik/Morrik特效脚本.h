#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// Morrik's cannon shells, one template told apart by the clip it plays: the small and the big shell
// of the barrage fly and burst on their first hit (or after their third flight run); the two
// shells of the special technique strike twice where they were spawned.
class Morrik特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Morrik特效脚本)
public:
    bool 一技能是否命中 = false;  // the first hit of this flight has been reported
    int 一技能循环次数 = 0;       // restarts of the flight part

    // Taken from the pool: a new flight.
    void OnEnable() override;
    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
};
