#pragma once
#include "engine/Component.h"

namespace engine {

// Clip player (stub: filled in by the animation module).
class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    void Awake() override;
    void OnDestroy() override;
    // Called by the frame loop once per frame.
    void Advance(float scaledDeltaTime, float unscaledDeltaTime);
};

}  // namespace engine
