#pragma once

namespace engine {
class World;
}

// A small scene that exercises the renderer: a camera, labelled placeholder sprites (one facing
// left, one with a Chinese label), a translucent effect, world-space Chinese text and an object
// that moves back and forth; and the drawing services: a flashing figure and the outline,
// negative-image and wave materials, a panel seen differently inside a moving mask, a particle
// fountain, and a second camera in the upper-right corner (switched off one second in five)
// looking at a film playing far above the stage.
void BuildSmokeScene(engine::World& world);
