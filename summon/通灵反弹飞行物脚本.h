#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class TriggerArea;
}
class 通灵特效脚本;

// A trigger area on a summon that turns opposing projectiles back: the box changes sides and its
// push, the projectile effect turns round, changes sides and flies 20 units at 50 units/s. The box
// keeps its owner, so a reflected projectile now hits its thrower's side.
class 通灵反弹飞行物脚本 : public engine::Component {
    ENGINE_COMPONENT(通灵反弹飞行物脚本)
public:
    // The summon this area belongs to; found among the area's parents when not set.
    engine::Ref<通灵特效脚本> 绑定特效;

    void Awake() override;
    void OnBoxEnter(engine::TriggerArea* other) override;
};
