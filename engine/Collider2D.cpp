#include "engine/Collider2D.h"

#include "engine/GameObject.h"
#include "engine/Physics2DWorld.h"
#include "engine/World.h"

namespace engine {

Collider2D::~Collider2D() {
    // Normally gone already (disable and destroy hooks unregister); never leave a dangling entry.
    if (registration_.physics) registration_.physics->Forget(this);
}

bool Collider2D::Overlaps(const Collider2D& other) const { return WorldBounds().Overlaps(other.WorldBounds()); }

void Collider2D::OnEnable() {
    Component::OnEnable();
    if (World* w = world()) w->physics().Register(this);
}

void Collider2D::OnDisable() {
    Component::OnDisable();
    if (!registration_.physics) return;
    // A side that is being destroyed gets no exit; a disabled or deactivated one does.
    registration_.physics->Unregister(this, beingDestroyed());
}

void Collider2D::OnDestroy() {
    Component::OnDestroy();
    if (registration_.physics) registration_.physics->Unregister(this, true);
}

void Collider2D::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("offset", offset);
    v.Field("isTrigger", isTrigger);
}

}  // namespace engine
