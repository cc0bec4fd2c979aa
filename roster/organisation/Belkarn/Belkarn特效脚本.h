#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// Belkarn's effect object: the flying cross wave of skill one ("一技能剑气"), the sword burst on the
// marked opponent ("组合技剑气") and the ultimate's grass backdrop ("奥义草"). Its hits pay energy
// back to the owner.
class Belkarn特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Belkarn特效脚本)
public:
    INKSTORM_OVERRIDES(B动画事件, 命中回调)
};
