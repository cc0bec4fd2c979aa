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

int RunLoop(World& world, Platform& platform, int maxFrames, float fixedFrameSeconds) {
    int frames = 0;
    double last = platform.WallClockSeconds();
    while (maxFrames < 0 || frames < maxFrames) {
        world.input.BeginFrame();
        if (!platform.PollEvents(world.input)) break;
        float dt = fixedFrameSeconds;
        if (dt <= 0) {
            double now = platform.WallClockSeconds();
            dt = static_cast<float>(now - last);
            last = now;
        }
        world.Step(dt);
        AudioDevice::Current().Update(world.time.unscaledDeltaTime);
        platform.Present(platform.DrawsFrames() ? RenderCollector::Collect(world) : RenderList{});
        ++frames;
        if (Application::quitRequested) break;
    }
    return frames;
}

}  // namespace engine
