/*
 * Checks a seeded pseudo-random generator at three levels: its raw 32-bit output, the integer and
 * real ranges mapped from that output, and the shared generator behind the static calls. The seeds
 * are fixed, so a failing run repeats exactly. The static mappings from bits are also called
 * directly, which reaches the extreme bit patterns that a test could hardly expect to draw.
 * Integer ranges leave out their top, while real ranges include both ends.
 */
#include "engine/Random.h"

#include <cfloat>
#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RandomTest, MatchesTheReferencePcg32Output) {
    // The first outputs of the reference PCG32 for seed 42 and stream 54: the same bits on every
    // machine and standard library.
    Random random(42, 54);
    const std::vector<uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                            0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t bits : expected) EXPECT_EQ(random.NextBits(), bits);
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    Random first(12345);
    Random second(12345);
    Random other(12346);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        uint32_t bits = first.NextBits();
        EXPECT_EQ(bits, second.NextBits());
        if (bits != other.NextBits()) ++differences;
    }
    // Two unrelated 32-bit sequences almost never agree at the same step, so 90 of 100 is a loose
    // bound that still catches neighbouring seeds giving similar output.
    EXPECT_GT(differences, 90);

    // Reseeding restarts the sequence, including the mapped ranges.
    first.Reseed(777);
    std::vector<int> ints;
    std::vector<float> floats;
    for (int i = 0; i < 20; ++i) {
        // Integer and real draws alternate, so the replay below matches only if each call uses up
        // the same amount of the sequence both times.
        ints.push_back(first.NextInt(-50, 50));
        floats.push_back(first.NextFloat(-2.0f, 3.0f));
    }
    first.Reseed(777);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(first.NextInt(-50, 50), ints[i]);
        EXPECT_EQ(first.NextFloat(-2.0f, 3.0f), floats[i]);
    }
}

TEST(RandomTest, GlobalGeneratorIsSeededThroughTheStatics) {
    // The shared generator outlives this test, so it is seeded here instead of being expected to
    // hold some state.
    Random::Seed(99);
    Random reference(99);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Random::Range(0, 1000), reference.NextInt(0, 1000));
        EXPECT_EQ(Random::Range(0.0f, 10.0f), reference.NextFloat(0.0f, 10.0f));
        EXPECT_EQ(Random::Value(), reference.NextValue());
    }
    EXPECT_EQ(&Random::Global(), &Random::Global());
}

TEST(RandomTest, IntegerRangeYieldsEveryValueButTheTop) {
    struct Case {
        int min, max;
    };
    // The widths run from 1 to 20, so 4000 draws give about 200 hits or more per value and a
    // missed one points to the mapping. The cases at INT_MIN and INT_MAX check the offset at both
    // ends of int.
    const Case cases[] = {{0, 1}, {0, 4}, {-3, 2}, {5, 6}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}, {-10, 10}};
    Random random(2024);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::vector<int> hits(static_cast<size_t>(c.max - c.min), 0);
        for (int i = 0; i < 4000; ++i) {
            int value = random.NextInt(c.min, c.max);
            // These two stop the test before a value out of range could index outside hits.
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            ++hits[static_cast<size_t>(value - c.min)];
        }
        for (size_t i = 0; i < hits.size(); ++i) EXPECT_GT(hits[i], 0) << "value " << c.min + static_cast<int>(i);
    }
}

TEST(RandomTest, IntegerRangeIsEven) {
    Random random(5);
    constexpr int kBuckets = 10;
    constexpr int kDraws = 100000;
    std::vector<int> hits(kBuckets, 0);
    for (int i = 0; i < kDraws; ++i) ++hits[static_cast<size_t>(random.NextInt(0, kBuckets))];
    // About 95 draws of standard deviation per bucket; 5% is five of them.
    for (int count : hits) EXPECT_NEAR(count, kDraws / kBuckets, kDraws / kBuckets / 20);
}

TEST(RandomTest, WidestIntegerRangeDoesNotOverflow) {
    Random random(8);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width, 2^32 - 1, does not fit in an int, so signed subtraction of the bounds would
        // overflow.
        int value = random.NextInt(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawPositive);
}

TEST(RandomTest, DegenerateRanges) {
    Random random(1);
    EXPECT_EQ(random.NextInt(5, 5), 5);
    // An empty or reversed integer range gives its first argument; only the real ranges swap their
    // bounds.
    EXPECT_EQ(random.NextInt(5, 2), 5);
    EXPECT_EQ(random.NextInt(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(Random::Range(-4, -4), -4);
    EXPECT_EQ(random.NextFloat(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(Random::Range(-1.0f, -1.0f), -1.0f);
    // Reversed real bounds are swapped.
    for (int i = 0; i < 200; ++i) {
        float value = random.NextFloat(5.0f, 1.0f);
        EXPECT_GE(value, 1.0f);
        EXPECT_LE(value, 5.0f);
    }
}

TEST(RandomTest, RealRangeReachesBothEnds) {
    EXPECT_EQ(Random::ValueFromBits(0), 0.0f);
    EXPECT_EQ(Random::ValueFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_NEAR(Random::ValueFromBits(0x80000000u), 0.5f, 1e-6f);

    struct Case {
        float min, max;
    };
    // The width of -FLT_MAX to FLT_MAX is too large for a float, and 100.0f and 100.00001f are
    // neighbouring floats with nothing between them.
    const Case cases[] = {{0.0f, 1.0f}, {-1.0f, 1.0f}, {0.1f, 0.7f}, {-FLT_MAX, FLT_MAX},
                          {1e-30f, 1e30f}, {-3.0f, -2.9f}, {100.0f, 100.00001f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        EXPECT_EQ(Random::FloatFromBits(0, c.min, c.max), c.min);
        EXPECT_EQ(Random::FloatFromBits(0xFFFFFFFFu, c.min, c.max), c.max);
        EXPECT_EQ(Random::FloatFromBits(0, c.max, c.min), c.min);
        EXPECT_EQ(Random::FloatFromBits(0xFFFFFFFFu, c.max, c.min), c.max);
        // In between, the values stay inside and never decrease as the bits grow.
        float previous = c.min;
        // The counter has 64 bits because a 32-bit one would wrap and never pass the limit. The
        // step gives about 256 samples.
        for (uint64_t bits = 0x100; bits <= 0xFFFFFFFFu; bits += 0x00FFFFF1u) {
            float value = Random::FloatFromBits(static_cast<uint32_t>(bits), c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LE(value, c.max);
            ASSERT_GE(value, previous);
            previous = value;
        }
    }
}

TEST(RandomTest, RealDrawsStayInsideAndSpreadOut) {
    Random random(31);
    double sum = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        float value = random.NextValue();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
        float ranged = random.NextFloat(-2.0f, 6.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 6.0f);
    }
    // The mean of 20000 even draws has a standard deviation of about 0.002, so 0.01 is five of
    // them.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

}  // namespace
}  // namespace engine
