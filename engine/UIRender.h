#pragma once
#include <vector>

#include "engine/RenderList.h"

namespace engine {

class World;

// Appends the draw items of every active canvas of the world, in drawing order.
void CollectUIDraws(World& world, std::vector<UIDraw>& out);

}  // namespace engine
