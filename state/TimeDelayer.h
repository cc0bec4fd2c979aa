#pragma once
#include "engine/Routine.h"

// A delay in wall-clock time for the asynchronous battle and menu sequences. It is not scaled by
// the time scale and keeps running while the game is paused. Await it inside a wall-clock task
// (World::StartTask):
//
//   engine::Routine 开场() {
//       co_await TimeDelayer().TimeDelay(0.3f);
//       ...  // back on the main thread; re-check every handle after the wait
//   }
//
// The delay has a resolution of whole milliseconds (the fraction is dropped); a negative or
// non-number time waits until the next frame.
class TimeDelayer {
public:
    // The wait itself, awaited directly (no routine of its own, so the awaiting code goes on in
    // the very frame the time is up). Holds no state and reads nothing of the delayer.
    static engine::WallSeconds TimeDelay(float time);

    // The seconds TimeDelay(time) waits.
    static float WholeMilliseconds(float time);
};
