#pragma once
#include "engine/Input.h"
#include "engine/RenderList.h"

namespace engine {

class World;

// What the frame loop needs from the machine it runs on: input, a place to draw, a clock.
class Platform {
public:
    virtual ~Platform();
    // Feeds the window's events into `input` (the frame's presses were already cleared).
    // Returns false when the user asked to quit.
    virtual bool PollEvents(InputState& input) = 0;
    // Draws one frame.
    virtual void Present(const RenderList& frame) = 0;
    // Seconds on a monotonic clock.
    virtual double WallClockSeconds();
};

// No window, no drawing: for tests, CI and --headless runs. PollEvents keeps the input's screen
// size and says quit once RequestQuit was called.
class NullPlatform : public Platform {
public:
    bool PollEvents(InputState& input) override;
    void Present(const RenderList& frame) override;

    void RequestQuit() { quitRequested_ = true; }
    int framesPresented() const { return framesPresented_; }

private:
    bool quitRequested_ = false;
    int framesPresented_ = 0;
};

// Runs frames until the platform says quit or `maxFrames` frames ran (-1: no limit). Each frame:
// input.BeginFrame(), PollEvents, world.Step(dt), the audio clock advances by the frame's unscaled
// time, Present of what the world shows. `fixedFrameSeconds` > 0 makes every frame that long
// (repeatable runs); 0 measures dt on the platform's wall clock. Returns the frames run.
int RunLoop(World& world, Platform& platform, int maxFrames = -1, float fixedFrameSeconds = 0);

}  // namespace engine
