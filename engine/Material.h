#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// How the renderer treats what a material is put on.
enum class MaterialLook {
    Plain,     // the sprite as it is
    Outline,   // the sprite with a border of "_OutlineColor", "_OutlineWidth" world units wide
    Negative,  // the sprite's colours inverted (a negative image)
};

// Named float and colour parameters of one renderer (or of a screen effect), and the look the
// renderer gives it. A plain value: copying a renderer copies its material, so every instance
// tunes its own.
//
// The named materials ("default", "outline", "negative" and whatever the game defines) are
// kept in a library; Named(name) hands out a fresh copy, which a sprite view can be given at run
// time to change its look (its old parameters go with the old material). Sprite views read
// these parameters whatever the look:
//   "_Color"        colour, multiplies the sprite's colour
//   "_FlashAmount"  float 0..1, blends the sprite's colour toward "_FlashColor" (default white)
//   "_WaveStrength" float, world units: the sprite sways sideways in travelling waves
// and an outline material also "_OutlineColor" and "_OutlineWidth".
class Material {
public:
    static constexpr const char* kDefault = "default";
    static constexpr const char* kOutline = "outline";
    static constexpr const char* kNegative = "negative";

    Material() = default;
    Material(std::string name, MaterialLook look) : name_(std::move(name)), look_(look) {}

    // A copy of the named material of the library. An unknown name logs a warning (once per
    // name) and gives the default material.
    static Material Named(const std::string& name);
    static bool IsDefined(const std::string& name);
    // Adds or replaces a named material; its name becomes `name`.
    static void Define(const std::string& name, Material material);
    static std::vector<std::string> DefinedNames();

    const std::string& name() const { return name_; }
    MaterialLook look() const { return look_; }

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0) const;
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }

    void SetColor(const std::string& name, Color value) { colors_[name] = value; }
    Color GetColor(const std::string& name, Color fallback = Color::White()) const;
    bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }

    // Removes the parameters (the name and look stay).
    void Clear();

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Color>& colors() const { return colors_; }

private:
    std::string name_ = kDefault;
    MaterialLook look_ = MaterialLook::Plain;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

}  // namespace engine
