#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {

class TriggerArea;

// Queries on the current world's colliders. Results list active, enabled colliders in
// registration order; touching edges count as overlapping.
class Physics2D {
public:
    // The renderer outlines every collider while this is set.
    static bool showHitBoxes;

    static std::vector<TriggerArea*> OverlapCircleAll(Vec2 center, float radius);
    static TriggerArea* OverlapCircle(Vec2 center, float radius);  // first, or nullptr
    static std::vector<TriggerArea*> OverlapBoxAll(Vec2 center, Vec2 size);
};

}  // namespace engine
