/*
 * Merges two sources of full-screen effects into one ordered list: passes set by code, kept in
 * passes_, and floats read from the material. SetPass overwrites an entry of the same kind, so
 * passes_ holds at most one per kind and a search can stop at its first match. ActivePasses builds
 * a new vector on each call and changes nothing, so an edited material float shows in the next
 * call's result.
 */
#include "engine/ScreenEffects.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScreenEffects);

namespace {

// ActivePasses walks this list, so a kind left out of it is not drawn even when SetPass has stored
// it.
constexpr ScreenPassKind kDrawingOrder[] = {ScreenPassKind::Wave,      ScreenPassKind::HueSplit,
                                            ScreenPassKind::RadialBlur, ScreenPassKind::Greyscale,
                                            ScreenPassKind::Invert,    ScreenPassKind::Flash};

}  // namespace

const char* ScreenEffects::MaterialFloatName(ScreenPassKind kind) {
    switch (kind) {
        case ScreenPassKind::Invert: return "invert";
        case ScreenPassKind::Greyscale: return "greyscale";
        case ScreenPassKind::Flash: return "flash";
        case ScreenPassKind::RadialBlur: return "blur";
        case ScreenPassKind::Wave: return "wave";
        case ScreenPassKind::HueSplit: return "hueSplit";
    }
    return "";
}

void ScreenEffects::SetPass(ScreenPassKind kind, float strength, Color color, Vec2 center) {
    ScreenPassDraw pass{kind, Clamp01(strength), color, center};
    for (ScreenPassDraw& p : passes_) {
        if (p.kind == kind) {
            p = pass;
            return;
        }
    }
    passes_.push_back(pass);
}

void ScreenEffects::ClearPass(ScreenPassKind kind) {
    passes_.erase(std::remove_if(passes_.begin(), passes_.end(), [&](const ScreenPassDraw& p) { return p.kind == kind; }),
                  passes_.end());
}

void ScreenEffects::ClearAllPasses() { passes_.clear(); }

bool ScreenEffects::HasPass(ScreenPassKind kind) const {
    return std::any_of(passes_.begin(), passes_.end(), [&](const ScreenPassDraw& p) { return p.kind == kind; });
}

std::vector<ScreenPassDraw> ScreenEffects::ActivePasses() const {
    std::vector<ScreenPassDraw> out;
    for (ScreenPassKind kind : kDrawingOrder) {
        ScreenPassDraw pass{kind, 0};
        auto set = std::find_if(passes_.begin(), passes_.end(), [&](const ScreenPassDraw& p) { return p.kind == kind; });
        if (set != passes_.end()) {
            // An entry of strength 0 still wins here: SetPass(kind, 0) hides a material float of
            // 0.8, while ClearPass lets that float show again.
            pass = *set;
        } else {
            pass.strength = Clamp01(material.GetFloat(MaterialFloatName(kind), 0));
            if (kind == ScreenPassKind::Flash) pass.color = material.GetColor("flashColor", Color::White());
            if (kind == ScreenPassKind::RadialBlur)
                pass.center = {material.GetFloat("blurCenterX", 0.5f), material.GetFloat("blurCenterY", 0.5f)};
        }
        if (pass.strength > 0) out.push_back(pass);
    }
    return out;
}

}  // namespace engine
