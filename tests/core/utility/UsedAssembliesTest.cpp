/*
 * Checks a static registry that lists types by module and finds one by module plus full name. The
 * fixture refills it before each test and clears it afterwards, since its content outlives a test.
 */
#include "core/utility/UsedAssemblies.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace {

using QEV::Utility::UsedAssemblies;

struct Bus { };
struct Wheel { };
struct Coin { };

class UsedAssembliesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UsedAssemblies::Clear();
        UsedAssemblies::Register<Bus>("Game", "Game.Bus");
        UsedAssemblies::Register<Wheel>("Game", "Game.Wheel");
        UsedAssemblies::Register<Coin>("Core", "QEV.Coin");
    }
    void TearDown() override { UsedAssemblies::Clear(); }
};

TEST_F(UsedAssembliesTest, TypesAreFoundByModuleAndFullName)
{
    auto game = UsedAssemblies::TryGetTypes("Game");
    ASSERT_EQ(game.size(), 2u);
    // Entries come back in the order in which SetUp registered them.
    EXPECT_EQ(game[0].type, std::type_index(typeid(Bus)));
    EXPECT_EQ(game[1].fullName, "Game.Wheel");
    EXPECT_TRUE(UsedAssemblies::TryGetTypes("Missing").empty());

    auto coin = UsedAssemblies::TryGetType("Core", "QEV.Coin");
    ASSERT_TRUE(coin.has_value());
    EXPECT_EQ(coin->type, std::type_index(typeid(Coin)));
    // The name exists, but under Core: a lookup stays within the given module.
    EXPECT_FALSE(UsedAssemblies::TryGetType("Game", "QEV.Coin").has_value());
    EXPECT_FALSE(UsedAssemblies::TryGetType("Core", "Coin").has_value());
}

TEST_F(UsedAssembliesTest, RegisteringAFullNameAgainReplacesIt)
{
    UsedAssemblies::Register<Coin>("Game", "Game.Bus");
    auto game = UsedAssemblies::TryGetTypes("Game");
    ASSERT_EQ(game.size(), 2u);
    // The replacement keeps the old entry's place, so index 0 now holds Coin and the count stays
    // at two.
    EXPECT_EQ(game[0].type, std::type_index(typeid(Coin)));
}

} // namespace
