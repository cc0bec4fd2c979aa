/*
 * Stores clip sets by name in one shared map and can ask a source callback to supply a missing
 * set. Find and Has both go through Lookup, so even a plain Has may add a set.
 */
#include "engine/ClipLibrary.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::vector<ClipPtr>>& Sets() {
    static std::map<std::string, std::vector<ClipPtr>> sets;
    return sets;
}

std::function<void(const std::string&)>& Source() {
    static std::function<void(const std::string&)> source;
    return source;
}

// The name is looked up again because the source may have added it. A name it leaves out is asked
// for again next time.
std::map<std::string, std::vector<ClipPtr>>::iterator Lookup(const std::string& setName) {
    auto it = Sets().find(setName);
    if (it != Sets().end() || !Source()) return it;
    Source()(setName);
    return Sets().find(setName);
}
}  // namespace

void ClipLibrary::Add(const std::string& setName, std::vector<ClipPtr> clips) {
    Sets()[setName] = std::move(clips);
}

const std::vector<ClipPtr>* ClipLibrary::Find(const std::string& setName) {
    auto it = Lookup(setName);
    return it == Sets().end() ? nullptr : &it->second;
}

bool ClipLibrary::Has(const std::string& setName) { return Lookup(setName) != Sets().end(); }

// Sorted by name, as the map keeps them; the source is not asked.
std::vector<std::string> ClipLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, clips] : Sets()) names.push_back(name);
    return names;
}

void ClipLibrary::SetSource(std::function<void(const std::string& setName)> source) {
    Source() = std::move(source);
}

}  // namespace engine
