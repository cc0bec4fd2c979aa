#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// Morrik's cannon shells, one template told apart by the clip it plays: the small and the big shell
// of the barrage fly and burst on their first hit (or after their third flight run); the two
// shells of the special technique strike twice where they were spawned.
class Morrik特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Morrik特效脚本)
public:
    bool 一技能是否命中 = false;  // the first hit of this flight has been reported
    int 一技能循环次数 = 0;       // restarts of the flight part

    // Taken from the pool: a new flight.
    INKSTORM_OVERRIDES(OnEnable, B动画事件, 命中回调)
};
