#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// Wexholm's effects, told apart by their clip: the sword waves of the chain, the skills, the combo
// and the released chain, the small ultimate's blast, the ultimate text, the finisher's blade and
// its explosion, and the background of the released state. The marking wave "普攻剑气" bursts on
// its first hit (or at its event 2) and marks whom its burst hits for the teleport of "普攻3段";
// several waves feed the owner's mana when they hit.
class Wexholm特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Wexholm特效脚本)
public:
    engine::Ref<engine::Transform> 奥义文字贴图;  // child "奥义文字", found at creation
    bool 普攻剑气是否命中 = false;

    INKSTORM_OVERRIDES(Awake, B动画事件, 命中回调)
};
