#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

namespace engine {
class TriggerArea;
}  // namespace engine

// Dovrell's attack effects, told apart by their clip: the normal-attack projectiles that stop on
// their first contact and burst, the grabs and blasts of the fourth steps, the high-flight shots
// (the third one steered by the stick), the skill-one wave that stuns what it hits and, while it
// may reflect, turns opposing flying effects around, and the ultimate's strikes.
class Dovrell特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Dovrell特效脚本)
public:
    bool 普攻是否命中 = false;
    bool 是否可以反弹 = false;

    INKSTORM_OVERRIDES(OnEnable, B动画事件, 命中回调)
    // The reflect: an opposing box carried by a flying effect that enters the wave while it may
    // reflect changes sides, and its effect turns round and flies back.
    void OnBoxEnter(engine::TriggerArea* other) override;
};
