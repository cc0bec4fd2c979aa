/*
 * Ties a component to its object and world, and keeps its enable hooks paired. Most calls reach
 * the world through the owning object, so a component without one gets null or empty answers.
 * Routines are handed to the world under this component's id, which is how they can be stopped
 * together.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Switches.h"
#include "engine/World.h"

namespace engine {

// Owner, lifecycle flags and world bookkeeping keep their defaults, so a copy starts unattached
// and not yet awoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

World* Component::world() const { return gameObject_ ? gameObject_->world() : nullptr; }

const std::string& Component::name() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->name : empty;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->world() && gameObject_->activeInHierarchy();
}

// On an inactive object just the flag and the world's lists change. The called mark is set before
// each hook, so a hook that switches the component again still gets matching calls.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Switches::Note();
    if (World* w = world()) w->Relist(*this);
    if (!gameObject_ || !gameObject_->world() || !gameObject_->activeInHierarchy() || destroyed_) return;
    if (enabled) {
        if (!enableCalled_) {
            enableCalled_ = true;
            OnEnable();
        }
    } else if (enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

// A disabled component may start routines: the object's activity counts, not the enabled flag.
RoutineHandle Component::StartRoutine(Routine routine) {
    World* w = world();
    if (!routine.Valid()) return {};
    if (!w || !gameObject_->activeInHierarchy() || destroyed_) {
        Log::Warning(std::string("cannot start a routine on inactive object ") + name());
        return {};
    }
    return w->StartRoutine(routine.Release(), Id(), false);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (World* w = world(); w && !handle.IsNone()) w->StopRoutine(handle.entry);
}

void Component::StopAllRoutines() {
    if (World* w = world()) w->StopRoutinesOf(Id());
}

bool Component::OnAnimationEvent(const std::string&, const ClipEventArg&) { return false; }

}  // namespace engine
