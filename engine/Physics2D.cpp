/*
 * Forwards overlap queries to the physics of the current world; without a world they find nothing
 * and return an empty list or nullptr.
 */
#include "engine/Physics2D.h"

#include "engine/Physics2DWorld.h"
#include "engine/World.h"

namespace engine {

// Static, so the setting belongs to no world and holds when the current one changes.
bool Physics2D::showHitBoxes = false;

std::vector<TriggerArea*> Physics2D::OverlapCircleAll(Vec2 center, float radius) {
    World* w = World::Current();
    return w ? w->physics().OverlapCircleAll(center, radius) : std::vector<TriggerArea*>{};
}

TriggerArea* Physics2D::OverlapCircle(Vec2 center, float radius) {
    World* w = World::Current();
    return w ? w->physics().OverlapCircle(center, radius) : nullptr;
}

std::vector<TriggerArea*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size) {
    World* w = World::Current();
    return w ? w->physics().OverlapBoxAll(center, size) : std::vector<TriggerArea*>{};
}

}  // namespace engine
