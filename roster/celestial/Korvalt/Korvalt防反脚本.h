#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "fighter/角色钩子.h"

namespace engine {
class TriggerArea;
}
class Korvalt;

// The counter trigger on a child of Korvalt with a trigger area: while the counter stance's shield
// is up, the first opposing box that enters it calls the fighter's counter.
class Korvalt防反脚本 : public engine::Component {
    ENGINE_COMPONENT(Korvalt防反脚本)
public:
    engine::Ref<Korvalt> 绑定Korvalt;  // found among the parents when not set

    INKSTORM_OVERRIDES(Awake, OnBoxEnter)
};
