#pragma once
#include <string>
#include <vector>

#include "engine/AnimationClip.h"

namespace engine {

// Named clip sets ("controllers") loaded by content. An Animator whose `controller` field names a
// set takes its clips from here when it has none of its own.
class ClipLibrary {
public:
    // Adds or replaces the set `setName`.
    static void Add(const std::string& setName, std::vector<ClipPtr> clips);
    // The clips of a set, or nullptr when no set has that name.
    static const std::vector<ClipPtr>* Find(const std::string& setName);
    static bool Has(const std::string& setName);
    static std::vector<std::string> Names();
};

}  // namespace engine
