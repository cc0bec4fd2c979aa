/*
 * Keeps the library of named materials and the parameter lookups of a single material. The library
 * is one map shared by the static methods; Named returns copies from it, so tuning a copy leaves
 * the library as it was, and a later Define does not reach copies already handed out.
 */
#include "engine/Material.h"

#include <set>

#include "engine/Log.h"

namespace engine {

namespace {

std::map<std::string, Material>& Library() {
    // Built on the first call, so the three stock materials are there before any lookup or Define.
    static std::map<std::string, Material> library = [] {
        std::map<std::string, Material> built;
        built[Material::kDefault] = Material(Material::kDefault, MaterialLook::Plain);
        Material outline(Material::kOutline, MaterialLook::Outline);
        outline.SetColor("_OutlineColor", {1, 1, 1, 1});
        outline.SetFloat("_OutlineWidth", 0.08f);
        built[Material::kOutline] = outline;
        built[Material::kNegative] = Material(Material::kNegative, MaterialLook::Negative);
        return built;
    }();
    return library;
}

}  // namespace

Material Material::Named(const std::string& name) {
    auto& library = Library();
    auto it = library.find(name);
    if (it != library.end()) return it->second;
    static std::set<std::string> reported;
    // insert reports true only for a name not seen before, which keeps a lookup repeated each
    // frame from flooding the log.
    if (reported.insert(name).second) Log::Warning("no material named '" + name + "'; using the default material");
    return library.at(kDefault);
}

bool Material::IsDefined(const std::string& name) { return Library().count(name) != 0; }

void Material::Define(const std::string& name, Material material) {
    // Keeps name() equal to the library key, even when the material was copied from one of another
    // name.
    material.name_ = name;
    Library()[name] = std::move(material);
}

std::vector<std::string> Material::DefinedNames() {
    std::vector<std::string> names;
    for (const auto& [name, material] : Library()) names.push_back(name);
    return names;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : fallback;
}

Color Material::GetColor(const std::string& name, Color fallback) const {
    auto it = colors_.find(name);
    return it != colors_.end() ? it->second : fallback;
}

void Material::Clear() {
    floats_.clear();
    colors_.clear();
}

}  // namespace engine
