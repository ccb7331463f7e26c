// The sorting layers' drawing order: "Default" always present, duplicates dropped, unknown
// names ranking as "Default", and the engine reset going back to "Default" alone.
#include "platform/engine/Engine.h"
#include "platform/engine/SortingLayers.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SortingLayersTest : public EngineTest { };

TEST_F(SortingLayersTest, KeepDefaultRankUnknownNamesAsDefaultAndResetWithTheEngine)
{
    Engine::SortingLayers::Set({ "Back", "UI", "Back" });
    EXPECT_EQ(Engine::SortingLayers::Names(), (std::vector<std::string> { "Default", "Back", "UI" }));
    EXPECT_EQ(Engine::SortingLayers::Rank("UI"), 2);
    EXPECT_EQ(Engine::SortingLayers::Rank("Missing"), 0);
    Engine::Reset();
    EXPECT_EQ(Engine::SortingLayers::Names(), (std::vector<std::string> { "Default" }));
}

} // namespace
