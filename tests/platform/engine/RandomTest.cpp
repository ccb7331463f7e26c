/*
 * Checks the engine's seeded random source: a seed fixes the sequence across all four kinds of
 * draw, integer ranges leave out their maximum, and float ranges may reach both bounds. The
 * generator is static state shared by the tests, so those that look at drawn values seed it first.
 * The fixed seeds also make the statistical checks repeatable.
 */
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <set>
#include <vector>

using namespace Engine;

TEST(Random, SameSeedGivesTheSameSequence)
{
    // The four kinds of draw are interleaved, so one that kept state outside the seed would make
    // equal seeds differ.
    auto draw = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(static_cast<double>(Random::NextBits()));
            values.push_back(Random::Value());
            values.push_back(Random::Range(0, 1000));
            values.push_back(Random::Range(-2.0f, 2.0f));
        }
        return values;
    };
    EXPECT_EQ(draw(1), draw(1));
    EXPECT_EQ(draw(12345), draw(12345));
    EXPECT_NE(draw(1), draw(2));
    EXPECT_NE(draw(0), draw(1));
}

TEST(Random, IntegerRangesHoldTheirBoundsAndReachEveryValue)
{
    struct Case {
        int min;
        int max;
    };
    // The last two cases sit at the limits of int: { INT_MAX - 3, INT_MAX } may give three values,
    // and INT_MAX itself is not one of them.
    const Case cases[] = { { 0, 1 }, { 0, 2 }, { -5, 5 }, { 13, 18 }, { 1, 8 }, { INT_MIN, INT_MAX }, { INT_MAX - 3, INT_MAX } };
    Random::Seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        // Widened before subtracting, because INT_MAX - INT_MIN does not fit an int.
        long long span = static_cast<long long>(c.max) - c.min;
        // 5000 draws practically cannot miss one of 16 values, while the full int range cannot be
        // covered.
        if (span <= 16) {
            EXPECT_EQ(static_cast<long long>(seen.size()), span);
        }
    }
}

TEST(Random, EmptyIntegerRangeAnswersTheMinimum)
{
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, IntegerRangeIsRoughlyUniform)
{
    Random::Seed(99);
    int counts[4] {};
    for (int i = 0; i < 40000; ++i) {
        ++counts[Random::Range(0, 4)];
    }
    for (int count : counts) {
        // The standard deviation of a count is about 87 (the root of 40000 * 1/4 * 3/4), so 500
        // leaves nearly six of them.
        EXPECT_NEAR(count, 10000, 500);
    }
}

TEST(Random, FloatsHoldTheirBounds)
{
    struct Case {
        float min;
        float max;
    };
    // Includes an empty range, a reversed one and one whose width, 2 * FLT_MAX, overflows a float.
    const Case cases[] = { { 0.0f, 1.0f }, { -1.0f, 1.0f }, { 0.1f, 0.3f }, { 5.0f, 5.0f }, { 3.0f, 1.0f },
        { -FLT_MAX, FLT_MAX }, { 1e-7f, 2e-7f } };
    Random::Seed(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        float low = std::min(c.min, c.max);
        float high = std::max(c.min, c.max);
        for (int i = 0; i < 5000; ++i) {
            float value = Random::Range(c.min, c.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
    float smallest = 1.0f;
    float largest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    }
    // About 20 of the 20000 draws should fall below 0.001, and as many above 0.999.
    EXPECT_LT(smallest, 0.001f);
    EXPECT_GT(largest, 0.999f);
}
