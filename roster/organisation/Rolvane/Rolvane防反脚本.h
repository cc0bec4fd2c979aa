#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "fighter/角色钩子.h"

namespace engine {
class TriggerArea;
}
class Rolvane;

// The parry trigger on a child of Rolvane with a trigger area: inside the active substitution's
// window an enemy box that enters it calls the fighter's parry; a projectile is turned over to the
// fighter's side first.
class Rolvane防反脚本 : public engine::Component {
    ENGINE_COMPONENT(Rolvane防反脚本)
public:
    engine::Ref<Rolvane> 绑定Rolvane;  // found among the parents when not set

    INKSTORM_OVERRIDES(Awake, OnBoxEnter)
};
