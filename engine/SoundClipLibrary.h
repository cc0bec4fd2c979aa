#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/SoundSynth.h"

namespace engine {

// The sound clips the game knows, by name, with their lengths in seconds. Content registers them;
// a name that was never registered is a missing clip (silent).
//
// A clip may have a stand-in: a sound of a kind (SoundSynth) the players make up when the clip
// has no file. A resolver, when one is set, is asked once about every name that is neither
// registered nor has a stand-in; a kind it gives makes the name a clip of that kind's length.
class SoundClipLibrary {
public:
    using Resolver = std::function<std::optional<SoundKind>(const std::string& name)>;

    // Adds or updates a clip; a negative length counts as 0.
    static void Register(const std::string& name, float lengthSeconds);
    static bool Has(const std::string& name);
    static std::optional<float> Length(const std::string& name);
    static std::vector<std::string> Names();

    // Gives `name` a stand-in of `kind`; a name not registered yet becomes a clip of the kind's length.
    static void SetStandIn(const std::string& name, SoundKind kind);
    static std::optional<SoundKind> StandIn(const std::string& name);
    // Replaces the resolver (an empty one: none); every name may be asked again.
    static void SetResolver(Resolver resolver);
};

}  // namespace engine
