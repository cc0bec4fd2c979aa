#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// The script of Lorrand's effect objects: the skill-one warp "一技能界隐", the water waves
// "水遁特效" and "水遁特效分身", the fire blasts "火遁特效" and "火遁特效强化", and the
// ultimate's "奥义雷犬" and "奥义双雷震" (the earth pillar "土遁特效" carries no events). Its
// frame script (Lorrand特效帧表.cpp) spawns the boxes of those moves at the effect's root, bound
// to the effect and owned by the fighter. The strengthened fire blast replays its middle part,
// from clip frame 12 to its event 31, until three passes have run.
class Lorrand特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Lorrand特效脚本)
public:
    static constexpr int k火遁回放帧 = 12;  // where the strengthened fire blast's loop starts
    static constexpr int k火遁遍数 = 3;     // passes of that loop in all

    float 火遁循环计数 = 0;  // completed passes of the strengthened fire blast's loop

    // Taken from the pool: a new use starts with no pass counted.
    void OnEnable() override;
    void B动画事件(int 触发帧) override;  // Lorrand特效帧表.cpp
};
