#pragma once
#include <string>

#include "fighter/Character.h"
#include "fighter/角色钩子.h"

// The lightning swordsman: a five-stage normal chain, a skill one whose opening repeats while its
// window is open (up to six times), a two-stage skill two whose second stage is announced by its
// own icon, and three branches out of the skills: the slide attack out of skill one, the enhanced
// normal out of skill-two stage one, the chain's stage three out of stage two, and the grab combo
// out of skill one. The frame script is Elvanor帧表.cpp; the slide's needles are Elvanor特效脚本.
class Elvanor : public Character {
    ENGINE_COMPONENT(Elvanor)
public:
    int 一技能蓄力次数 = 0;           // repeats of the running skill one
    bool 一技能长按可接 = false;      // the repeat window of skill one
    bool 二技能图标是否切换 = false;  // the HUD shows the second-stage skill-two icon

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, A动画事件)

private:
    // The HUD's skill icons for side `控制方`: skill one, `二技能图标` for skill two, the ultimate.
    void 推送图标(int 二技能图标);
};
