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
    // Whether Present draws what it is given. A platform that draws nothing is handed an empty
    // list, so the frame loop does not gather one (RenderCollector::Collect still gives one to
    // whoever asks).
    virtual bool DrawsFrames() const { return true; }
    // Seconds on a monotonic clock.
    virtual double WallClockSeconds();
};

// No window, no drawing: for tests, CI and --headless runs. PollEvents keeps the input's screen
// size and says quit once RequestQuit was called; Present counts the frames it was handed (empty
// lists: it draws nothing). One made with `gatherEvery` N > 0 is handed the full list of every
// Nth frame (the first included), gathered as for a window (every component prepares its
// picture), and throws it away: with the run's picture-only work (Application::drawsNothing
// false), a run that calls what a drawn one calls but the drawing, for a fraction of the cost.
class NullPlatform : public Platform {
public:
    NullPlatform() = default;
    explicit NullPlatform(int gatherEvery) : gatherEvery_(gatherEvery) {}
    bool PollEvents(InputState& input) override;
    void Present(const RenderList& frame) override;
    bool DrawsFrames() const override { return gatherEvery_ > 0 && framesPresented_ % gatherEvery_ == 0; }

    void RequestQuit() { quitRequested_ = true; }
    int framesPresented() const { return framesPresented_; }

private:
    int gatherEvery_ = 0;
    bool quitRequested_ = false;
    int framesPresented_ = 0;
};

// The wall clock of a frame loop: when the last frame began.
struct FrameClock {
    double last = 0;
    bool started = false;  // the first frame of a fresh clock is 0 s long
};

// One frame of the loop below: input.BeginFrame(), PollEvents, world.Step(dt), the audio clock,
// Present. Returns false (and runs nothing) when the platform says quit. A loop that the host
// drives (the browser's) calls this once per frame it is given.
bool RunFrame(World& world, Platform& platform, FrameClock& clock, float fixedFrameSeconds);

// Runs frames until the platform says quit or `maxFrames` frames ran (-1: no limit). Each frame:
// input.BeginFrame(), PollEvents, world.Step(dt), the audio clock advances by the frame's unscaled
// time, Present of what the world shows (an empty list for a platform that draws nothing). `fixedFrameSeconds` > 0 makes every frame that long
// (repeatable runs); 0 measures dt on the platform's wall clock. Returns the frames run.
int RunLoop(World& world, Platform& platform, int maxFrames = -1, float fixedFrameSeconds = 0);

}  // namespace engine
