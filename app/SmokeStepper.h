#pragma once
#include "engine/Component.h"

// The smoke scene's walker: each clip event `烟雾步进(direction)` moves it one step along x
// and writes the step to the log.
class SmokeStepper : public engine::Component {
    ENGINE_COMPONENT(SmokeStepper)
public:
    float stepLength = 0.5f;
    int steps = 0;

    void VisitFields(engine::FieldVisitor& v) override;
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;
};
