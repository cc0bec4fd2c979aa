#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class TriggerArea;
}
class Jendrash;

// The counter trigger on Jendrash's child `防反检测`, active only while his counter stance runs: an
// opposing box that enters is a blow (no bound effect), a projectile (a flying effect, which ends
// at once) or a technique (any other effect), and the fighter's counter is called with that kind.
class Jendrash防反脚本 : public engine::Component {
    ENGINE_COMPONENT(Jendrash防反脚本)
public:
    engine::Ref<Jendrash> 绑定Jendrash;  // found among the parents when not set

    void Awake() override;
    void OnBoxEnter(engine::TriggerArea* other) override;
};
