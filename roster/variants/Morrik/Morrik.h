#pragma once
#include <string>

#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;

// The mecha fighter. On the ground: a four-hit chain, a cannon barrage (skill one, with a second
// stage in its 4 s window), a guarded blade dash (skill two) and, at full energy, a leap that
// hovers and slams (the sub-skill, clip "二技能长按"), during whose hover the buttons give a second
// stage. A take-off normal puts it in a 3 s flight form with its own idle and move clips, where the
// normal dives and both skills become the special technique firing one of two shells. The frame
// script is Morrik帧表.cpp, the shells Morrik特效脚本.
class Morrik : public Character {
    ENGINE_COMPONENT(Morrik)
public:
    int 一技能循环次数 = 0;   // repeats of the barrage shots and of the special technique's shots
    int 二技能循环次数 = 0;   // repeats of the sub-skill's hover loop
    int 特殊技类型 = 0;       // the special technique's shell: 1 after skill one, 2 after skill two
    float 飞行计时 = 0;       // flight time left
    bool 子技能2段可接 = false;  // the sub-skill's second-stage window

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 双击摇杆, 霸体更新, 冷却重置, 使用普攻, 使用一技能, 使用二技能, 使用秘卷, 使用通灵, 使用子技能一, A动画事件,
                       困难人机自定义)

    // Ends the flight form at once (no landing clip).
    void 打断飞行();
    bool 飞行中() const { return 特殊形态 == "飞行"; }

private:
    void 转阶段(const char* 名称, int 帧 = 0) { 攻击转阶段(名称, 名称, 帧); }
    void 特殊技(int 类型);
    void 子技能启用();
    // Both actions free of a scroll or summon use: not hit, idle or in the window, no time stop.
    bool 秘卷通灵可用(float 冷却) const;
};
