// Engine::Reset puts the framework's own statics back to a fresh process, so that no test leaves
// state behind for the next.
#include "core/CoreRegistration.h"
#include "core/utility/BufferManager.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/AwakeStatic.h"
#include "core/services/NextFrameCall.h"
#include "core/services/PauseManager.h"
#include "core/services/QEVSettings.h"
#include "core/services/StartupHooks.h"
#include "core/services/TweenDefaults.h"
#include "core/ui/HiddenMenuExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using QEV::Utility::HiddenMenuExtension;
using QEV::Utility::HiddenMenuExtensions;
using QEV::Utility::QEVDebug;
using QEV::Utility::QEVDebugExtensions;

// Plain functions, so a delegate built again from the same one can be looked up after the reset.
void Nothing() { }
void OnPause(bool) { }

class CoreResetTest : public EngineTest { };

// Moves framework state away from its fresh values, resets the engine and reads the state back.
// The ASSERT lines prove that the settings file, the awake flag and the hidden menu entries took
// effect first, so the later checks on them can't pass on state that was never changed.
TEST_F(CoreResetTest, EngineResetLeavesNoFrameworkStateBehind)
{
    const std::filesystem::path resources = TempDir() / "resources";
    std::filesystem::create_directories(resources);
    // Both values differ from those expected after the reset, "MainMenu" and true.
    std::ofstream(resources / "ProjectSettings.json") << R"({ "first_scene_name": "Garage", "static_awake_initialization": false })";
    Engine::Resources::SetRoot(resources.string());

    QEV::RegisterCore();
    ASSERT_EQ(QEV::QEVSettings::settings().first_scene_name, "Garage");
    ASSERT_FALSE(QEV::AwakeStatic::enabled);
    QEV::QEVSettings::isUnlockedProgress = true;
    QEVDebugExtensions::SetEnabled(QEVDebug::Audio, true);
    // An explicit off is a stored choice too, and must go back to FollowDefault just like the
    // explicit on above.
    QEVDebugExtensions::SetEnabled(QEVDebug::ADS, false);
    QEV::StartupHooks::Register(QEV::StartupWave::BeforeScene, "Nothing", &Nothing);
    QEV::PauseManager::pauseEvent += QEV::Delegate<void(bool)>(&OnPause);
    // Makes the optional hold a value, which is what has_value tells apart from the reset state
    // below.
    QEV::TweenDefaults::paused_tweens.emplace();
    QEV::NextFrameCall::EnsureAgent();
    QEV::NextFrameCall::Add(QEV::NextFrameCall::Action(&Nothing));
    ASSERT_FALSE(HiddenMenuExtensions::Get(HiddenMenuExtension::Utility).empty());
    QEV::BufferManager::SetVar("FuelCost", 42);

    Engine::Reset();
    // With the file gone a fresh read can't find "Garage"; only a record kept across the reset
    // could still give it.
    std::filesystem::remove(resources / "ProjectSettings.json");

    EXPECT_TRUE(QEV::AwakeStatic::enabled);
    EXPECT_FALSE(QEV::QEVSettings::isUnlockedProgress);
    EXPECT_EQ(QEV::QEVSettings::settings().first_scene_name, "MainMenu") << "the record is read again";
    for (const auto& channel : QEV::EnumValues<QEVDebug>::values)
        EXPECT_EQ(QEVDebugExtensions::GetMode(channel.value), QEVDebugExtensions::FollowDefault) << channel.name;
    EXPECT_TRUE(QEV::StartupHooks::Names(QEV::StartupWave::BeforeScene).empty());
    EXPECT_TRUE(QEV::StartupHooks::Names(QEV::StartupWave::AfterScene).empty());
    EXPECT_TRUE(HiddenMenuExtensions::Get(HiddenMenuExtension::Utility).empty());
    EXPECT_EQ(QEV::PauseManager::pauseEvent.Count(), 0);
    EXPECT_FALSE(QEV::TweenDefaults::paused_tweens.has_value());
    EXPECT_FALSE(QEV::NextFrameCall::Contains(QEV::NextFrameCall::Action(&Nothing)));
    // The fallback of -1 comes back when FuelCost has no value; a surviving one would give 42.
    EXPECT_EQ(QEV::BufferManager::GetVar<int>("FuelCost", -1), -1) << "the named values of a run are gone";
}

} // namespace
