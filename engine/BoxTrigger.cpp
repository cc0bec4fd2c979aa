/*
 * Computes a box's world bounds from its local size and offset, which count as world values
 * without a transform.
 */
#include "engine/BoxTrigger.h"

#include <cmath>

#include "engine/Transform.h"

namespace engine {

Bounds2D BoxTrigger::WorldBounds() const {
    Vec2 center = offset;
    Vec2 half = size / 2;
    if (const Transform* t = transform()) {
        center = t->TransformPoint(Vec3(offset.x, offset.y, 0)).xy();
        Vec3 scale = t->lossyScale();
        half = {size.x * scale.x / 2, size.y * scale.y / 2};
    }
    // A mirrored object has a negative scale: size 2 at scale -3 gives half -3, made 3 here so min
    // stays below max.
    half = {std::fabs(half.x), std::fabs(half.y)};
    return {center - half, center + half};
}

void BoxTrigger::VisitFields(FieldVisitor& v) {
    v.Field("size", size);
    TriggerArea::VisitFields(v);
}

}  // namespace engine
