#pragma once

namespace engine {
class World;
}

// The scene "按键修改": the key and button layout editor, built in code.
inline constexpr const char* k按键修改场景 = "按键修改";

// Registers the scene with engine::World::RegisterScene.
void Register按键修改Scene();
// Builds the editor into a world (what the registered scene runs).
void Build按键修改Scene(engine::World& world);
