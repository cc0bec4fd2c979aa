#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

// One lightning chain of the Ravindt summon: a pooled visual object that stretches every frame
// between a pulled fighter and an anchor above the summon. The summon sets both ends when it hangs
// the chain and returns the chain to the pool when its grab starts. A chain missing either end
// does nothing.
class Ravindt闪电脚本 : public engine::Component {
    ENGINE_COMPONENT(Ravindt闪电脚本)
public:
    engine::Ref<engine::Transform> 敌方tr;  // the pulled fighter's own object
    engine::Ref<engine::Transform> 我方tr;  // the summon's scripted object
    float x偏差 = 0;                        // the anchor's offset from 我方tr across
    float y偏差 = 0;                        // and upwards

    void Update() override;
};
