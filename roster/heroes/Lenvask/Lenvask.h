#pragma once
#include <string>

#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The rage cannoneer: as its health falls below 80, 60, 40 and 20 % it enters rage stages 1 to 4
// (bonuses, the energy bar at 25 per stage, one use of the sub-skill each); skill one is a
// three-shot cannon chain on the ground and in the air; skill two a claw strike on the ground
// and a dive in the air. The strong variant fires a second cannon chain from skill two and dives
// from the normal attack in the air. Frame events in Lenvask帧表.cpp, shots in
// Lenvask技能特效脚本.
class Lenvask : public Character {
    ENGINE_COMPONENT(Lenvask)
public:
    int 红温阶段 = 0;

    bool 是强者() const { return 强化形态 == "强者"; }

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用子技能一, A动画事件, 困难人机自定义)

    // The rage-stage test of one frame: at most one stage up.
    void 红温检测();

private:
    void 推送图标();
    // The cannon chain on skill `类型`'s cooldown and windows.
    void 炮击(const char* 类型, float& 冷却, float& 二段, float& 三段);
};
