#pragma once

namespace engine {
class World;
}

// A small scene that exercises the renderer: a camera, labelled placeholder sprites (one facing
// left, one with a Chinese label), a translucent effect, world-space Chinese text and an object
// that moves back and forth.
void BuildSmokeScene(engine::World& world);
