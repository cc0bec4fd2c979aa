#include "state/TimeDelayer.h"

#include <cmath>

float TimeDelayer::WholeMilliseconds(float time) {
    if (!(time > 0)) return 0;  // negative or NaN
    // The product in float, as the callers write their times: 0.29 s is 290 ms, not 289.
    float milliseconds = std::floor(time * 1000.0f);
    return milliseconds / 1000.0f;
}

engine::WallSeconds TimeDelayer::TimeDelay(float time) { return engine::WallSeconds{WholeMilliseconds(time)}; }
