#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// Fravolk's large toad. Left alone it hops forward, each hop ending in a slam; after a hop it hops
// on while an opponent is within 14 × 4, idles otherwise, and vanishes once it has made more than
// two hops. It can spit its tongue (two grabs and a breaking blow), stop and slam on command, and
// carry the fighter: while ridden it follows the rider's base and plays its ridden clips.
class Fravolk特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Fravolk特效脚本)
public:
    static constexpr int 最大移动次数 = 3;
    static constexpr float 蛤蟆索敌水平范围 = 14;
    static constexpr float 蛤蟆索敌竖直范围 = 4;

    int 移动次数计数 = 0;
    int 蛤蟆y方向指令 = 0;
    bool 是否骑乘状态 = false;
    bool 是否跟随角色 = false;
    engine::Vec3 跟随偏移{};

    INKSTORM_OVERRIDES(OnEnable, Update, B动画事件, 命中回调)

    bool 是否达到最大移动次数() const { return 移动次数计数 > 2; }
    void 重置蛤蟆状态();
    bool 是否存在可追击敌人() const;
    // Moves the root d × facing across and h up, linearly over d / v seconds, beside the travel.
    void 斜向移动(float 水平距离, float 水平速度, float 竖直偏移);
    // After a hop: vanish after the last one, hop on toward an opponent, or idle.
    void 跳后决定();

private:
    engine::Routine 斜向移动协程(float 水平距离, float 水平速度, float 竖直偏移);
};
