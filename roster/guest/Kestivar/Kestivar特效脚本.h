#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// The effects of Kestivar told apart by their clip: the blue circles "Crastel蓝圈特效" and
// "Bilvorn蓝圈2特效", whose detection of an opponent not being hit unlocks sub-skill one or two and
// marks that opponent, and the partner "Bilvorn召唤Rivost" of the exclusive scroll, which stays on
// the fighter's base and strikes around it.
class Kestivar特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Kestivar特效脚本)
public:
    INKSTORM_OVERRIDES(Update, B动画事件, 命中回调)
};
