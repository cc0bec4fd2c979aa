/*
 * Plays a scripted scenario into a world. Events are filed under frame numbers; StepFrame feeds
 * the current frame's events to the input before stepping the world, then updates audio and calls
 * the observer. Run and RunUntil repeat it.
 */
#include "engine/headless/HeadlessRunner.h"

#include "engine/AudioDevice.h"

namespace engine {

// HoldKey(k, 3, 5) queues a press on frame 3 and a release on 5; with `to` not after `from`, no
// release is queued.
void ScriptedInput::HoldKey(int code, uint64_t from, uint64_t to) {
    keys[from].push_back({code, true});
    if (to > from) keys[to].push_back({code, false});
}

void ScriptedInput::TapKey(int code, uint64_t frame) {
    keys[frame].push_back({code, true});
    keys[frame + 1].push_back({code, false});
}

void ScriptedInput::Pointer(uint64_t frame, int id, Vec2 position, bool down) {
    pointers[frame].push_back({id, position, down});
}

HeadlessRunner::HeadlessRunner(World& world, float frameSeconds_) : frameSeconds(frameSeconds_), world_(world) {}

void HeadlessRunner::StepFrame() {
    // Counted before the lookups, so the first frame is 1 and events filed under 0 never play.
    ++frames_;
    InputState& input = world_.input;
    input.BeginFrame();
    if (auto it = script.keys.find(frames_); it != script.keys.end())
        for (const auto& e : it->second) input.SetKey(e.code, e.down);
    if (auto it = script.pointers.find(frames_); it != script.pointers.end()) {
        for (const auto& e : it->second) {
            if (e.id < 0) {
                input.SetMousePosition(e.position);
                input.SetMouseButton(0, e.down);
            } else {
                input.SetTouch(e.id, e.position, e.down);
            }
        }
    }
    world_.Step(frameSeconds);
    AudioDevice::Current().Update(frameSeconds);
    if (afterFrame) afterFrame(world_);
}

void HeadlessRunner::Run(int frames) {
    for (int i = 0; i < frames; ++i) StepFrame();
}

// Tests `done` before each step and once after the last, so it also runs when `maxFrames` is 0.
bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        StepFrame();
    }
    return done();
}

}  // namespace engine
