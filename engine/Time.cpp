/*
 * Reads the clocks of the current world, looked up anew on each call, and gives fixed defaults
 * when there is no world.
 */
#include "engine/Time.h"

#include "engine/World.h"

namespace engine {

namespace {
TimeState* Current() {
    World* w = World::Current();
    return w ? &w->time : nullptr;
}
}  // namespace

// Code shared by frame and fixed updates can use this in both; time() switches clocks on the same
// flag.
float Time::deltaTime() {
    auto* t = Current();
    if (!t) return 0;
    return t->inFixedStep ? t->fixedDeltaTime : t->deltaTime;
}
float Time::unscaledDeltaTime() { auto* t = Current(); return t ? t->unscaledDeltaTime : 0; }
float Time::fixedDeltaTime() { auto* t = Current(); return t ? t->fixedDeltaTime : 0.02f; }
float Time::timeScale() { auto* t = Current(); return t ? t->timeScale : 1; }
// A negative scale becomes 0, which stops scaled time rather than reversing it; without a world
// the call does nothing.
void Time::SetTimeScale(float scale) {
    if (auto* t = Current()) t->timeScale = scale < 0 ? 0 : scale;
}
float Time::time() {
    auto* t = Current();
    if (!t) return 0;
    return static_cast<float>(t->inFixedStep ? t->fixedTime : t->time);
}
float Time::unscaledTime() { auto* t = Current(); return t ? static_cast<float>(t->unscaledTime) : 0; }
float Time::realtimeSinceStartup() { auto* t = Current(); return t ? static_cast<float>(t->wallClock) : 0; }
uint64_t Time::frameCount() { auto* t = Current(); return t ? t->frameCount : 0; }

}  // namespace engine
