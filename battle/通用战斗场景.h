#pragma once
#include <string>

namespace engine {
class World;
}

// The battle scene "通用战斗场景": the main camera with its follow, the global state when the scene
// is started on its own, the roster tables, the sound and scroll services, the HUD with its
// panels (battle panels, result show, war chest) and the battle director with its own widgets
// (battle timer, war and endless panels, ultimate-kill splash). The director sets the battle up
// for the mode in the global state when the scene starts.
inline constexpr const char* k通用战斗场景 = "通用战斗场景";

// Builds the scene into `world` (what the registered builder does).
void Build通用战斗场景(engine::World& world);
// Registers the builder under k通用战斗场景.
void Register通用战斗场景();
