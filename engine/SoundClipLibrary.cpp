#include "engine/SoundClipLibrary.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {
// Looked up by name only (thousands of registrations at start); Names sorts.
struct Library {
    std::unordered_map<std::string, float> lengths;
    std::unordered_map<std::string, SoundKind> standIns;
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
    if (!l.resolver || l.lengths.count(name) || l.standIns.count(name)) return;
    if (!l.asked.insert(name).second) return;
    if (std::optional<SoundKind> kind = l.resolver(name)) SoundClipLibrary::SetStandIn(name, *kind);
}
}  // namespace

void SoundClipLibrary::Register(const std::string& name, float lengthSeconds) {
    The().lengths[name] = lengthSeconds > 0 ? lengthSeconds : 0;
}

bool SoundClipLibrary::Has(const std::string& name) { return Length(name).has_value(); }

std::optional<float> SoundClipLibrary::Length(const std::string& name) {
    Resolve(name);
    auto it = The().lengths.find(name);
    if (it == The().lengths.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> SoundClipLibrary::Names() {
    std::vector<std::string> names;
    names.reserve(The().lengths.size());
    for (const auto& [name, length] : The().lengths) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void SoundClipLibrary::SetStandIn(const std::string& name, SoundKind kind) {
    Library& l = The();
    l.standIns[name] = kind;
    l.lengths.try_emplace(name, SoundSynth::Seconds(kind));  // keeps a length content gave
}

std::optional<SoundKind> SoundClipLibrary::StandIn(const std::string& name) {
    Resolve(name);
    auto it = The().standIns.find(name);
    if (it == The().standIns.end()) return std::nullopt;
    return it->second;
}

void SoundClipLibrary::SetResolver(Resolver resolver) {
    The().resolver = std::move(resolver);
    The().asked.clear();
}

}  // namespace engine
