#pragma once
#include <functional>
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
    static std::vector<std::string> Names();  // the sets made so far
    // Asked about a name no set has yet, before Find and Has answer: it may add the set (the
    // template store builds the template of that name).
    static void SetSource(std::function<void(const std::string& setName)> source);
};

}  // namespace engine
