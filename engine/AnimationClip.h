#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

// One clip event: at `time` seconds into the clip, call `function` with `arg`.
struct ClipEvent {
    float time = 0;
    std::string function;
    ClipEventArg arg;
};

// A clip: a length, a frame rate, a loop flag and events in time order.
struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    float frameRate = 30;
    bool loop = false;
    std::vector<ClipEvent> events;  // sorted by time (stable: equal times keep their order)
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
