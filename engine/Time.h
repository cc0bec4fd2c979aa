#pragma once
#include <cstdint>

namespace engine {

struct TimeState {
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float deltaTime = 0;          // scaled, capped frame time
    float unscaledDeltaTime = 0;  // capped, not scaled
    double time = 0;              // sum of scaled frame time
    double unscaledTime = 0;
    double fixedTime = 0;
    double wallClock = 0;         // seconds since start on the wall clock (simulated when headless)
    double fixedAccumulator = 0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static view of the current world's clocks.
class Time {
public:
    static float deltaTime();  // fixedDeltaTime inside a fixed step
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static uint64_t frameCount();
};

}  // namespace engine
