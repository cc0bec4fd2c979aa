#pragma once
#include "engine/TriggerArea.h"

namespace engine {

// An axis-aligned box: `size` in local units around the transformed `offset`. The object's
// scale stretches it; a half turn about y mirrors the offset (facing left); z rotation is
// ignored.
class BoxTrigger : public TriggerArea {
    ENGINE_COMPONENT(BoxTrigger)
public:
    Vec2 size{1, 1};

    Bounds2D WorldBounds() const override;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
