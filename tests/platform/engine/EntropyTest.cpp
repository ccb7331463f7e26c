/*
 * Checks that Entropy and the seeded Random are independent: reseeding does not repeat the
 * identifiers, and drawing from Entropy does not move the seeded sequence.
 */
#include "platform/engine/Entropy.h"
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace Engine;

TEST(Entropy, GuidBytesCarryVersionFourAndTheVariantAndDifferAfterTheSameSeed)
{
    std::set<std::array<uint8_t, 16>> seen;
    for (int i = 0; i < 2; ++i) {
        Random::Seed(5);
        std::array<uint8_t, 16> bytes = Entropy::NewGuidBytes();
        // Version 4 sits in the high half of byte 6; the variant is the top two bits of byte 8,
        // binary 10.
        EXPECT_EQ(bytes[6] >> 4, 4);
        EXPECT_EQ(bytes[8] >> 6, 2);
        seen.insert(bytes);
    }
    EXPECT_EQ(seen.size(), 2u) << "the game's seed does not reach the identifiers";
}

TEST(Entropy, DrawingDoesNotShiftTheSeededSource)
{
    Random::Seed(11);
    uint64_t expected = Random::NextBits();
    Random::Seed(11);
    (void)Entropy::NextBits();
    (void)Entropy::NewGuidBytes();
    EXPECT_EQ(Random::NextBits(), expected);
}
