#pragma once
#include <string>

#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The energy fighter of the elements. Energy is earned by guarding, countering, starting the element
// mode and landing the enhanced normal, and spent on the three elements of the 3 s mode (fire on
// skill two, wind on sub-skill one, lightning on sub-skill two, 20 each) and on the ultimate, which
// grows by a level per 20 energy spent. Skill one is a two-phase guard stance: a hit on its first
// phase gives the perfect counter, on its second the guard pose with a follow-up grab. The frame
// script is Harvolt帧表.cpp, the element objects Harvolt技能特效脚本.
class Harvolt : public Character {
    ENGINE_COMPONENT(Harvolt)
public:
    bool 强化普攻命中 = false;           // the running enhanced normal has paid its energy
    int 奥义强化等级 = 0;                // the ultimate's level, energy / 20 at its start
    float 二技能持续计时 = 0;            // the element mode's time left
    float Kravinn普攻强化计时 = 0;       // a normal from idle starts at the third stage while above 0
    float 二技能防误触计时 = 0;          // after a stick blast, skill two cannot fire the fire element

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用奥义, 使用子技能一, 使用子技能二, 受击事件, 命中回调, 抓取回调,
                       A动画事件, 困难人机自定义)

    // Energy up to the constant 100.
    void Kravinn充能(int 数量);
    // Energy down to 0; at 0 the element mode ends at once.
    void Kravinn耗能(int 数量);
    bool 模式中() const { return 二技能持续计时 > 0; }

private:
    void 转阶段(const char* 名称, int 帧 = 0) { 攻击转阶段(名称, 名称, 帧); }
    void 二技能图标(int i);
    void 模式开始();
    void 元素(int 序号);
    void 纯特效(const char* clip);
};
