#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The sound clips the game knows, by name, with their lengths in seconds. Content registers them;
// a name that was never registered is a missing clip (silent).
class SoundClipLibrary {
public:
    // Adds or updates a clip; a negative length counts as 0.
    static void Register(const std::string& name, float lengthSeconds);
    static bool Has(const std::string& name);
    static std::optional<float> Length(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace engine
