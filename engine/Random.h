#pragma once
#include <cstdint>

namespace engine {

// A small seedable generator (PCG32: 64-bit state, 32-bit output) that gives the same sequence
// on every machine and standard library for a given seed.
//
// Game code usually draws from the global generator through the statics (Random::Range,
// Random::Value); code that needs its own independent sequence owns a Random object.
//
//   Integer ranges exclude the upper bound: NextInt(0, 3) yields 0, 1 or 2; an empty range
//   (max <= min) yields min.
//   Real ranges include both ends: NextFloat(0, 1) can yield 0 and 1. Reversed bounds are
//   swapped, so NextFloat(5, 1) yields a value in [1, 5].
class Random {
public:
    static constexpr uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

    explicit Random(uint64_t seed = 0, uint64_t stream = kDefaultStream);

    // Restarts the sequence; the same seed (and stream) always gives the same sequence.
    void Reseed(uint64_t seed, uint64_t stream = kDefaultStream);

    uint32_t NextBits();                 // 32 uniform raw bits
    int NextInt(int min, int max);       // [min, max), unbiased
    float NextFloat(float min, float max);  // [min, max]
    float NextValue();                   // [0, 1]

    // How raw bits become real numbers, exposed so the end points can be checked directly:
    // bits 0 give 0 (min), bits 0xFFFFFFFF give 1 (max).
    static float ValueFromBits(uint32_t bits);
    static float FloatFromBits(uint32_t bits, float min, float max);

    // The global generator.
    static Random& Global();
    static void Seed(uint64_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 1;
};

}  // namespace engine
