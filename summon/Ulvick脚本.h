#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// The giant toad of the summon "Ulvick". The summon service spawns its template twice: the strike
// "Ulvick攻击" in front of the summoner, which knocks opponents high and slows them while the
// summoner vanishes for half a second, and the shock wave "Ulvick" at a fixed point of the stage,
// which slows every opponent in a very wide area, chips 1 % of their maximum health and flashes
// them red. The script keeps no state; each object ends with its clip.
class Ulvick脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Ulvick脚本)
public:
    Ulvick脚本();

    void B动画事件(int 触发帧) override;
    // "蛤蟆命中" (the strike) and "蛤蟆减速" (the shock wave); any other key does nothing.
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
};
