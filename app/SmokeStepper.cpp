/*
 * Moves its object along x on each 烟雾步进 clip event, scaled by the event's integer; other events go
 * on to the base class.
 */
#include "app/SmokeStepper.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Transform.h"

ENGINE_REGISTER_COMPONENT(SmokeStepper);
ENGINE_DECLARE_EVENT_FUNCTION(SmokeStep, "烟雾步进");

void SmokeStepper::VisitFields(engine::FieldVisitor& v) { v.Field("stepLength", stepLength); }

bool SmokeStepper::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function != "烟雾步进") return Component::OnAnimationEvent(function, arg);
    ++steps;
    // With the default stepLength, an intValue of -1 lowers x by 0.5.
    transform()->localPosition.x += stepLength * static_cast<float>(arg.intValue);
    engine::Log::Info("烟雾步进 " + std::to_string(steps) + ": x = " + std::to_string(transform()->localPosition.x));
    return true;
}
