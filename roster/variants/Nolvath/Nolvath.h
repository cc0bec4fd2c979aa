#pragma once
#include <string>

#include "fighter/Character.h"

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

    void Start() override;
    void 切换上场() override;
    void Update() override;
    void 霸体更新() override;
    void 使用普攻() override;
    void 使用一技能() override;
    void 使用二技能() override;
    void 使用子技能一() override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    void A动画事件(int 触发帧) override;
    void 困难人机自定义(人机控制脚本* 人机) override;

    // The strong variant's ally: a copy of this live fighter 3 ahead, on this side, greyed, with a
    // fifth of its health and half a point less damage bonus, driven by the computer at "一般". It is
    // no side's fighter: its death is reported to nobody. Returns the copy's fighter.
    Character* 生成分身();

private:
    void 转阶段(const char* 状态, const char* 动画 = nullptr, int 帧 = 0) { 攻击转阶段(状态, 动画 ? 动画 : 状态, 帧); }
};
