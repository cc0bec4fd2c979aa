#include "engine/Material.h"

namespace engine {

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
