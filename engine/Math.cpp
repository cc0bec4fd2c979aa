/*
 * Turns a name into a colour by hashing its bytes to a hue and converting that to RGB, so equal
 * names give equal colours in every run.
 */
#include "engine/Math.h"

namespace engine {

Color Color::FromName(const char* name, float alpha) {
    uint32_t h = 2166136261u;
    // A null name counts as empty: 2166136261 % 360 gives hue 61.
    for (const char* p = name; p && *p; ++p) {
        h ^= static_cast<unsigned char>(*p);
        h *= 16777619u;
    }
    // Hue from the hash, fixed saturation and value: readable on a dark stage.
    float hue = static_cast<float>(h % 360u);
    float s = 0.55f, v = 0.9f;
    float c = v * s;
    float hp = hue / 60.0f;
    float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1) { r = c; g = x; }
    else if (hp < 2) { r = x; g = c; }
    else if (hp < 3) { g = c; b = x; }
    else if (hp < 4) { g = x; b = c; }
    else if (hp < 5) { r = x; b = c; }
    else { r = c; b = x; }
    // Lifts the lowest channel to 0.9 - 0.495 = 0.405, so the channels lie between 0.405 and 0.9.
    float m = v - c;
    return {r + m, g + m, b + m, alpha};
}

}  // namespace engine
