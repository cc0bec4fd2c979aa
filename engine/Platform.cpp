/*
 * Drives the world one frame at a time: input first, then the simulation step, audio and the
 * picture. RunLoop repeats RunFrame and carries one FrameClock through the calls, so that each
 * measured dt spans from the previous frame's reading to this one.
 */
#include "engine/Platform.h"

#include <chrono>

#include "engine/Application.h"
#include "engine/AudioDevice.h"
#include "engine/RenderCollector.h"
#include "engine/World.h"

namespace engine {

Platform::~Platform() = default;

double Platform::WallClockSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

bool NullPlatform::PollEvents(InputState&) { return !quitRequested_; }

void NullPlatform::Present(const RenderList&) { ++framesPresented_; }

bool RunFrame(World& world, Platform& platform, FrameClock& clock, float fixedFrameSeconds) {
    world.input.BeginFrame();
    if (!platform.PollEvents(world.input)) return false;
    float dt = fixedFrameSeconds;
    if (dt <= 0) {
        double now = platform.WallClockSeconds();
        // With a fixed frame length the clock is neither read nor updated.
        dt = clock.started ? static_cast<float>(now - clock.last) : 0.0f;
        clock.last = now;
        clock.started = true;
    }
    world.Step(dt);
    AudioDevice::Current().Update(world.time.unscaledDeltaTime);
    // DrawsFrames is asked before Present raises the count, so gatherEvery 3 gathers frames 0, 3
    // and 6.
    platform.Present(platform.DrawsFrames() ? RenderCollector::Collect(world) : RenderList{});
    return true;
}

int RunLoop(World& world, Platform& platform, int maxFrames, float fixedFrameSeconds) {
    int frames = 0;
    FrameClock clock{platform.WallClockSeconds(), true};
    while (maxFrames < 0 || frames < maxFrames) {
        if (!RunFrame(world, platform, clock, fixedFrameSeconds)) break;
        ++frames;
        // Checked after the count, so the frame that asked to quit is included in the result.
        if (Application::quitRequested) break;
    }
    return frames;
}

}  // namespace engine
