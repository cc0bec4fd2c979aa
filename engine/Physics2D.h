#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider2D;

// Queries on the current world's colliders. Results list active, enabled colliders in
// registration order; touching edges count as overlapping.
class Physics2D {
public:
    // The renderer outlines every collider while this is set.
    static bool showHitBoxes;

    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius);
    static Collider2D* OverlapCircle(Vec2 center, float radius);  // first, or nullptr
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size);
};

}  // namespace engine
