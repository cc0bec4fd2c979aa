#include "engine/Random.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// Real numbers use the top 24 bits: every step k / (2^24 - 1) is exact in float, and the
// largest step is exactly 1.
constexpr uint32_t kValueSteps = (1u << 24) - 1;
}  // namespace

Random::Random(uint64_t seed, uint64_t stream) { Reseed(seed, stream); }

void Random::Reseed(uint64_t seed, uint64_t stream) {
    // The reference PCG32 seeding: the increment must be odd.
    state_ = 0;
    increment_ = (stream << 1u) | 1u;
    NextBits();
    state_ += seed;
    NextBits();
}

uint32_t Random::NextBits() {
    uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::NextInt(int min, int max) {
    if (max <= min) return min;
    // The span fits in 32 bits even for [INT_MIN, INT_MAX).
    auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Multiply-and-shift with rejection of the few low products that would bias the result.
    uint64_t product = static_cast<uint64_t>(NextBits()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextBits()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32u));
}

float Random::ValueFromBits(uint32_t bits) {
    return static_cast<float>(bits >> 8u) / static_cast<float>(kValueSteps);
}

float Random::FloatFromBits(uint32_t bits, float min, float max) {
    if (max < min) std::swap(min, max);
    float t = ValueFromBits(bits);
    if (t <= 0.0f) return min;
    if (t >= 1.0f) return max;
    // In double so that wide ranges such as [-FLT_MAX, FLT_MAX] do not overflow.
    double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    return std::clamp(static_cast<float>(value), min, max);
}

float Random::NextFloat(float min, float max) { return FloatFromBits(NextBits(), min, max); }

float Random::NextValue() { return ValueFromBits(NextBits()); }

Random& Random::Global() {
    static Random global;
    return global;
}

void Random::Seed(uint64_t seed) { Global().Reseed(seed); }
int Random::Range(int min, int max) { return Global().NextInt(min, max); }
float Random::Range(float min, float max) { return Global().NextFloat(min, max); }
float Random::Value() { return Global().NextValue(); }

}  // namespace engine
