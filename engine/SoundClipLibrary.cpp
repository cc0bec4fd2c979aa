#include "engine/SoundClipLibrary.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {
// A clip's length and its stand-in, if it has one; a stand-in always comes with a length.
struct Clip {
    float length = 0;
    std::optional<SoundKind> standIn;
};

// Looked up by name only (thousands of registrations at start); Names sorts.
struct Library {
    std::unordered_map<std::string, Clip> clips;
    SoundClipLibrary::Resolver resolver;
    std::unordered_set<std::string> asked;  // names the resolver has answered
};

Library& The() {
    static Library library;
    return library;
}

// Asks the resolver about a name nothing knows yet, once.
void Resolve(const std::string& name) {
    Library& l = The();
    if (!l.resolver || l.clips.count(name)) return;
    if (!l.asked.insert(name).second) return;
    if (std::optional<SoundKind> kind = l.resolver(name)) SoundClipLibrary::SetStandIn(name, *kind);
}
}  // namespace

void SoundClipLibrary::Register(const std::string& name, float lengthSeconds) {
    The().clips[name].length = lengthSeconds > 0 ? lengthSeconds : 0;
}

bool SoundClipLibrary::Has(const std::string& name) { return Length(name).has_value(); }

std::optional<float> SoundClipLibrary::Length(const std::string& name) {
    Resolve(name);
    auto it = The().clips.find(name);
    if (it == The().clips.end()) return std::nullopt;
    return it->second.length;
}

std::vector<std::string> SoundClipLibrary::Names() {
    std::vector<std::string> names;
    names.reserve(The().clips.size());
    for (const auto& [name, clip] : The().clips) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void SoundClipLibrary::SetStandIn(const std::string& name, SoundKind kind) {
    // A clip content registered keeps its length.
    auto [it, fresh] = The().clips.try_emplace(name);
    if (fresh) it->second.length = SoundSynth::Seconds(kind);
    it->second.standIn = kind;
}

std::optional<SoundKind> SoundClipLibrary::StandIn(const std::string& name) {
    Resolve(name);
    auto it = The().clips.find(name);
    if (it == The().clips.end()) return std::nullopt;
    return it->second.standIn;
}

void SoundClipLibrary::SetResolver(Resolver resolver) {
    The().resolver = std::move(resolver);
    The().asked.clear();
}

}  // namespace engine
