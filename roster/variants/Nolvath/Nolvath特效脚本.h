#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// Nolvath's phantom clones and its ultimate explosion, told apart by their clip: the two clones of
// the fourth normal, the dashing clone of skill one (whose first touch switches it to the attack of
// its stage, 特殊序号 1 to 3) and the explosion.
class Nolvath特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Nolvath特效脚本)
public:
    bool 分身是否触发 = false;  // the dashing clone has switched to its attack, or its dash is over
    engine::Ref<engine::GameObject> 冲刺框;  // the dash box of the current use

    INKSTORM_OVERRIDES(OnEnable, B动画事件, 命中回调)
};
