/*
 * Checks a static table of named values that answers a read only when the requested type is
 * exactly the stored one. Other reads give the caller's fallback, or a zero value when none is
 * passed. Because the table is shared between tests, the fixture removes the keys they use after
 * each one.
 */
#include "core/utility/BufferManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using QEV::BufferManager;

class BufferManagerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const char* key : { "FuelCost", "Name", "Other" })
            BufferManager::RemoveVar(key);
    }
};

TEST_F(BufferManagerTest, ReadsAnswerTheValueOnlyForItsExactType)
{
    BufferManager::SetVar("FuelCost", 42);
    EXPECT_EQ(BufferManager::GetVar("FuelCost", 0), 42);
    EXPECT_EQ(BufferManager::GetVar<std::string>("FuelCost", "none"), "none");
    EXPECT_EQ(BufferManager::GetVar("FuelCost", 1.5f), 1.5f);
    // An int is not widened to long: the read misses and gives 0, not 42.
    EXPECT_EQ(BufferManager::GetVar<long>("FuelCost"), 0L);
    EXPECT_EQ(BufferManager::GetVar<int>("Other", 7), 7);

    BufferManager::SetVar("Name", "Bus"); // a literal is kept as text
    EXPECT_EQ(BufferManager::GetVar<std::string>("Name"), "Bus");

    BufferManager::SetVar("FuelCost", 17);
    EXPECT_EQ(BufferManager::GetVar<int>("FuelCost"), 17);
}

TEST_F(BufferManagerTest, TableIsDroppedWithItsLastEntryAndMadeAgainByTheNextSet)
{
    BufferManager::SetVar("FuelCost", 5);
    BufferManager::SetVar("Other", 6);
    BufferManager::RemoveVar("FuelCost");
    EXPECT_TRUE(BufferManager::HasBuffer());
    BufferManager::RemoveVar("Other");
    EXPECT_FALSE(BufferManager::HasBuffer());
    EXPECT_EQ(BufferManager::GetVar("Other", -1), -1);
    // Removing a key when no table exists must do nothing; TearDown depends on this as well.
    BufferManager::RemoveVar("Other");

    BufferManager::SetVar("FuelCost", 9);
    EXPECT_TRUE(BufferManager::HasBuffer());
    EXPECT_EQ(BufferManager::GetVar<int>("FuelCost"), 9);
}

} // namespace
