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
    // Disabling clears `enabled` first and deactivating clears the object's activity first; a
    // disable hook that finds both still set comes from a destruction, and a side that is being
    // destroyed gets no exit.
    bool destroying = enabled() && gameObject() && gameObject()->activeInHierarchy();
    registration_.physics->Unregister(this, destroying);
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
