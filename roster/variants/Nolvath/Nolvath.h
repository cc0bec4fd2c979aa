#pragma once
#include <string>

#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The phantom-clone fighter: skill one has three stages in 3 s windows, each sending a clone that
// dashes and performs the stage's attack on touch; the fourth normal sends two clones; skill two is
// a sphere rush that becomes a bigger held version while the button stays down; the ultimate ends
// in an explosion. In the strong variant a sub-skill for 2 points makes a copy of the fighter that
// fights beside it under computer control. The frame script is Nolvath帧表.cpp, the clones
// Nolvath特效脚本.
class Nolvath : public Character {
    ENGINE_COMPONENT(Nolvath)
public:
    int 一技能段数 = 0;          // skill one's stage in progress, handed to its clone
    bool 二技能长按可接 = false;  // skill two's hold window

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用子技能一, 命中回调, A动画事件, 困难人机自定义)

    // The strong variant's ally: a copy of this live fighter 3 ahead, on this side, greyed, with a
    // fifth of its health and half a point less damage bonus, driven by the computer at "一般". It is
    // no side's fighter: its death is reported to nobody. Returns the copy's fighter.
    Character* 生成分身();

private:
    void 转阶段(const char* 状态, const char* 动画 = nullptr, int 帧 = 0) { 攻击转阶段(状态, 动画 ? 动画 : 状态, 帧); }
};
