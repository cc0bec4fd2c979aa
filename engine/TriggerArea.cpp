#include "engine/TriggerArea.h"

#include "engine/GameObject.h"
#include "engine/Physics2DWorld.h"
#include "engine/World.h"

namespace engine {

TriggerArea::~TriggerArea() {
    // Normally gone already (disable and destroy hooks unregister); never leave a dangling entry.
    if (registration_.physics) registration_.physics->Forget(this);
}

bool TriggerArea::Overlaps(const TriggerArea& other) const { return WorldBounds().Overlaps(other.WorldBounds()); }

void TriggerArea::OnEnable() {
    Component::OnEnable();
    if (World* w = world()) w->physics().Register(this);
}

void TriggerArea::OnDisable() {
    Component::OnDisable();
    if (!registration_.physics) return;
    // A side that is being destroyed gets no exit; a disabled or deactivated one does.
    registration_.physics->Unregister(this, beingDestroyed());
}

void TriggerArea::OnDestroy() {
    Component::OnDestroy();
    if (registration_.physics) registration_.physics->Unregister(this, true);
}

void TriggerArea::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("offset", offset);
    v.Field("isTrigger", isTrigger);
}

}  // namespace engine
