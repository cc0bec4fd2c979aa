#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Math.h"
#include "engine/World.h"

namespace engine {

// Input that a scenario plays into the world, frame by frame (frame numbers count from 1).
struct ScriptedInput {
    struct KeyEvent {
        int code = 0;
        bool down = false;
    };
    struct PointerEvent {
        int id = 0;  // -1 the mouse (button 0), >= 0 a finger
        Vec2 position;
        bool down = false;
    };
    std::map<uint64_t, std::vector<KeyEvent>> keys;
    std::map<uint64_t, std::vector<PointerEvent>> pointers;

    // Holds `code` from frame `from` up to (not including) frame `to`.
    void HoldKey(int code, uint64_t from, uint64_t to);
    // Presses and releases `code` on the next frame.
    void TapKey(int code, uint64_t frame);
    void Pointer(uint64_t frame, int id, Vec2 position, bool down);
};

// Runs a world without a window: fixed frame time, scripted input, the wall clock advancing by
// the frame time (so a seeded run is the same every time).
class HeadlessRunner {
public:
    explicit HeadlessRunner(World& world, float frameSeconds = 1.0f / 60.0f);

    ScriptedInput script;
    float frameSeconds = 1.0f / 60.0f;
    // Called after every frame (e.g. to record state).
    std::function<void(World&)> afterFrame;

    void StepFrame();
    void Run(int frames);
    // Runs until the predicate holds or `maxFrames` pass; true when it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    uint64_t framesRun() const { return frames_; }

private:
    World& world_;
    uint64_t frames_ = 0;
};

}  // namespace engine
