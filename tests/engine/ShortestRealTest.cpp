// The shortest number texts: the printf way (the browser build's) gives the bytes to_chars gives,
// so saves and JSON written in the browser are the desktop's bytes.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/ShortestReal.h"

namespace {

template <typename Real>
std::string ToChars(Real value) {
    char buffer[64];
    // to_chars adds no terminating zero, so the text ends at result.ptr; 64 characters are ample
    // for the shortest form of a double, which stays under 30.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

TEST(ShortestRealTest, KnownTexts) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0"},          {-0.0, "-0"},       {1.0, "1"},          {1.5, "1.5"},
        {0.1, "0.1"},        {0.001, "0.001"},   {1e-3 * 5, "0.005"},  {1e-4, "1e-04"},
        {100.0, "100"},      {1e20, "1e+20"},    {123456.0, "123456"}, {-2.75, "-2.75"},
        {1e21, "1e+21"},     {5e-324, "5e-324"}, {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ShortestTextByPrintf(c.value), c.text) << c.text;
        EXPECT_EQ(engine::ShortestText(c.value), c.text) << c.text;
    }
    EXPECT_EQ(engine::ShortestTextByPrintf(1.02f), "1.02");
    EXPECT_EQ(engine::ShortestTextByPrintf(0.1f), "0.1");
    EXPECT_EQ(engine::ShortestTextByPrintf(16777216.0f), "16777216");
    EXPECT_EQ(engine::ShortestTextByPrintf(3.4028235e38f), "3.4028235e+38");
    EXPECT_EQ(engine::ShortestTextByPrintf(443091424.0f), "443091424");  // whole: the exact digits
}

TEST(ShortestRealTest, PrintfWayMatchesToCharsOnManyNumbers) {
    // A fixed seed, so a mismatch comes back on the next run.
    std::mt19937_64 random(7);
    int mismatches = 0;
    for (int i = 0; i < 200000 && mismatches < 5; ++i) {
        // any bit pattern (all magnitudes), then numbers of the sizes the game writes
        const uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        float f;
        const uint32_t fbits = static_cast<uint32_t>(bits >> 32);
        std::memcpy(&f, &fbits, sizeof f);
        // A whole number below 100000 divided by a power of two up to 2^19: 12345 and 3 give
        // 1543.125, which the loop below also tries rounded to hundredths, 1543.13.
        const double small = std::ldexp(static_cast<double>(random() % 100000), -static_cast<int>(random() % 20));
        for (double value : {d, small, std::round(small * 100) / 100}) {
            // Random bits can form a NaN or an infinity, which are left out of the comparison.
            if (!std::isfinite(value)) continue;
            if (engine::ShortestTextByPrintf(value) != ToChars(value)) {
                ++mismatches;
                ADD_FAILURE() << ToChars(value) << " printf way: " << engine::ShortestTextByPrintf(value);
            }
        }
        for (float value : {f, static_cast<float>(small)}) {
            if (!std::isfinite(value)) continue;
            if (engine::ShortestTextByPrintf(value) != ToChars(value)) {
                ++mismatches;
                ADD_FAILURE() << ToChars(value) << "f printf way: " << engine::ShortestTextByPrintf(value);
            }
        }
    }
}

}  // namespace
