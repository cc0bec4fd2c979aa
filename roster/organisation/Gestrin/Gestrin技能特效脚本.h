#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// Every skill effect of Gestrin, told apart by its clip: the fourth normal's needles, the poison
// pits, the travelling and the aerial skill-one effects, the combination effect and the
// ultimate's puppets. Its boxes poison through its own callback, always with the plain poison.
class Gestrin技能特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Gestrin技能特效脚本)
public:
    bool 一技能是否爆炸 = false;  // the skill-one effect has exploded

    INKSTORM_OVERRIDES(B动画事件, 命中回调)

    void Gestrin中毒(Character* 命中目标);
};
