#include "engine/SoundClipLibrary.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, float>& Lengths() {
    static std::map<std::string, float> lengths;
    return lengths;
}
}  // namespace

void SoundClipLibrary::Register(const std::string& name, float lengthSeconds) {
    Lengths()[name] = lengthSeconds > 0 ? lengthSeconds : 0;
}

bool SoundClipLibrary::Has(const std::string& name) { return Lengths().count(name) != 0; }

std::optional<float> SoundClipLibrary::Length(const std::string& name) {
    auto it = Lengths().find(name);
    if (it == Lengths().end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> SoundClipLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, length] : Lengths()) names.push_back(name);
    return names;
}

}  // namespace engine
