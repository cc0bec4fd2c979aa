#pragma once
#include "engine/Collider2D.h"

namespace engine {

// An axis-aligned box: `size` in local units around the transformed `offset`. The object's
// scale stretches it; a half turn about y mirrors the offset (facing left); z rotation is
// ignored.
class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)
public:
    Vec2 size{1, 1};

    Bounds2D WorldBounds() const override;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
