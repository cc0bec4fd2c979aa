#include "engine/ClipLibrary.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::vector<ClipPtr>>& Sets() {
    static std::map<std::string, std::vector<ClipPtr>> sets;
    return sets;
}
}  // namespace

void ClipLibrary::Add(const std::string& setName, std::vector<ClipPtr> clips) {
    Sets()[setName] = std::move(clips);
}

const std::vector<ClipPtr>* ClipLibrary::Find(const std::string& setName) {
    auto it = Sets().find(setName);
    return it == Sets().end() ? nullptr : &it->second;
}

bool ClipLibrary::Has(const std::string& setName) { return Sets().count(setName) != 0; }

std::vector<std::string> ClipLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, clips] : Sets()) names.push_back(name);
    return names;
}

}  // namespace engine
