#pragma once

namespace engine {

class World;

// Routes pointer input to the UI widgets (stub: filled in by the UI module).
class UIEventSystem {
public:
    explicit UIEventSystem(World& world) : world_(world) {}
    void Dispatch() {}

private:
    World& world_;
};

}  // namespace engine
