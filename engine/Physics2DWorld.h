#pragma once

namespace engine {

class World;

// Trigger pairs of the world's 2D boxes (stub: filled in by the physics module).
class Physics2DWorld {
public:
    explicit Physics2DWorld(World& world) : world_(world) {}
    // Finds the overlapping pairs after a fixed step and sends enter, stay and exit.
    void Step() {}

private:
    World& world_;
};

}  // namespace engine
