#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class TriggerArea;
}
class 通灵特效脚本;

// The counter stance of the summon "Sulvorn": a trigger area on the summon. The first opposing
// hit or grab box that touches it while the summon's 是否触发效果 is clear marks the box's owner as
// the summon's 追踪目标, sets the flag and flashes the screen; the summon's frame script then
// strikes back at that fighter.
class Sulvorn防反脚本 : public engine::Component {
    ENGINE_COMPONENT(Sulvorn防反脚本)
public:
    // The summon this area belongs to; found among the area's parents when not set.
    engine::Ref<通灵特效脚本> 绑定特效;

    void Awake() override;
    void OnBoxEnter(engine::TriggerArea* other) override;
};
