/*
 * Checks which tagged lines reach the engine log and how their text is built. A line passes a gate
 * made of the channel's forced mode and, where no mode is forced, a default read from the
 * debug-build flag or the settings; warnings, errors and exceptions go around that gate. The tag
 * depends on the platform, plain text in the game and coloured rich text in the editor. Modes,
 * settings and engine state are global, so the fixture resets the engine around each test and the
 * table test also resets the modes for each row.
 */
#include "core/logging/QEVDebugExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/services/NextFrameCall.h"
#include "core/services/QEVSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using QEV::Utility::QEVDebug;
using QEV::Utility::QEVDebugExtensions;

class QEVDebugExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset goes first, so the defaults written after it are the ones the test body starts
        // from.
        Engine::Reset();
        SetDefaults(false);
    }
    void TearDown() override { Engine::Reset(); }
    // Turns every channel's default source on or off: the build's debug flag and the settings.
    static void SetDefaults(bool on)
    {
        Engine::Application::SetDebugBuild(on);
        QEV::QEVSettings::settings().audio_controller_debug = on;
        QEV::QEVSettings::settings().scene_loader_debug = on;
    }
};

struct Polymorphic {
    // The virtual destructor makes the type polymorphic, which lets a base pointer yield the name
    // of the object's real type at run time.
    virtual ~Polymorphic() = default;
};
struct Recorder : Polymorphic { };

TEST_F(QEVDebugExtensionsTest, TagIsQevChannelNameAndPointer)
{
    EXPECT_EQ(QEVDebugExtensions::GetTag(QEVDebug::SceneLoader), "QEV SceneLoader ► ");
    // The same tag with the pointer spelled as its UTF-8 bytes, so a source file read in another
    // encoding cannot make both checks pass.
    EXPECT_EQ(QEVDebugExtensions::GetTag(QEVDebug::SceneLoader), "QEV SceneLoader \xE2\x96\xBA ");
    EXPECT_EQ(QEVDebugExtensions::GetTag(QEVDebug::ADS), "QEV ADS ► ");
    EXPECT_EQ(QEVDebugExtensions::GetTag(QEVDebug::Localization), "QEV Localization ► ");
}

TEST_F(QEVDebugExtensionsTest, InformationLinesPassTheGateOfModeAndDefault)
{
    struct Row {
        const char* what;
        QEVDebug channel;
        // 0 follows the default, 1 is forced on and 2 is forced off; a forced mode wins over the
        // default in both directions.
        uint8_t mode;
        bool defaultOn;
        bool written;
    };
    // Analytics is the odd row: its default stays off even when the debug flag and both settings
    // are on.
    const Row rows[] {
        { "Game, default off", QEVDebug::Game, 0, false, false },
        { "Game, default on", QEVDebug::Game, 0, true, true },
        { "Game, forced on", QEVDebug::Game, 1, false, true },
        { "Game, forced off", QEVDebug::Game, 2, true, false },
        { "SceneLoader, setting off", QEVDebug::SceneLoader, 0, false, false },
        { "SceneLoader, setting on", QEVDebug::SceneLoader, 0, true, true },
        { "Audio, forced off while the setting is on", QEVDebug::Audio, 2, true, false },
        { "Audio, forced on while the setting is off", QEVDebug::Audio, 1, false, true },
        { "Analytics, off in the game", QEVDebug::Analytics, 0, true, false },
        { "Localization, debug build", QEVDebug::Localization, 0, true, true },
        { "AssetBundles, release build", QEVDebug::AssetBundles, 0, false, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Modes outlive a row. Without this, "Game, forced off" would still be in force for a
        // later row that expects mode 0.
        QEVDebugExtensions::ResetModes();
        SetDefaults(row.defaultOn);
        // SetEnabled takes a bool and can store just 1 or 2, so a row of mode 0 relies on the
        // reset above.
        if (row.mode != 0)
            QEVDebugExtensions::SetEnabled(row.channel, row.mode == 1);
        EXPECT_EQ(QEVDebugExtensions::GetMode(row.channel), row.mode);
        EXPECT_EQ(QEVDebugExtensions::IsEnabled(row.channel), row.written);
        LogCapture log;
        QEVDebugExtensions::Log(row.channel, "hello");
        QEVDebugExtensions::Log(row.channel, Recorder {}, "hello");
        // Both overloads, with and without a target, share the gate: two lines or none.
        EXPECT_EQ(log.Lines().size(), row.written ? 2u : 0u);
    }
}

TEST_F(QEVDebugExtensionsTest, WarningsErrorsAndExceptionsAreWrittenWhenInformationIsOff)
{
    LogCapture log;
    QEVDebugExtensions::Log(QEVDebug::SceneLoader, "loading");
    QEVDebugExtensions::Warning(QEVDebug::SceneLoader, "slow");
    QEVDebugExtensions::Error(QEVDebug::SceneLoader, "failed");
    QEVDebugExtensions::Exception(QEVDebug::SceneLoader, "while loading", std::runtime_error("no scene"));
    auto lines = log.Lines();
    // Four calls give three lines, because the information line is dropped while the channel is
    // off.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text, "QEV SceneLoader ► slow");
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_EQ(lines[1].text, "QEV SceneLoader ► failed");
    EXPECT_EQ(lines[2].level, LogLevel::Exception);
    EXPECT_EQ(lines[2].text, "QEV SceneLoader ► while loading runtime_error - no scene");
}

TEST_F(QEVDebugExtensionsTest, DefaultIsReadAtEveryCall)
{
    EXPECT_FALSE(QEVDebugExtensions::IsEnabled(QEVDebug::Audio));
    // Changed after a first query on the same channel, so a default cached by that query would
    // fail the next check.
    QEV::QEVSettings::settings().audio_controller_debug = true;
    EXPECT_TRUE(QEVDebugExtensions::IsEnabled(QEVDebug::Audio));
    Engine::Application::SetDebugBuild(true);
    EXPECT_TRUE(QEVDebugExtensions::IsEnabled(QEVDebug::Game));
}

TEST_F(QEVDebugExtensionsTest, LineWithATargetJoinsTagTypeNameAndMessage)
{
    Engine::Application::SetDebugBuild(true);
    Recorder recorder;
    const Polymorphic* base = &recorder;
    const Recorder* none = nullptr;
    LogCapture log;
    QEVDebugExtensions::Log(QEVDebug::Game, recorder, " started");
    // The static type is Polymorphic but the line names Recorder. No separator is put between name
    // and message, so callers bring their own space, as " started" does.
    QEVDebugExtensions::Log(QEVDebug::Game, base, "ok");
    // A null target is allowed and prints as "null" in place of the type name.
    QEVDebugExtensions::Log(QEVDebug::Game, none, "!");
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "QEV Game ► Recorder started");
    EXPECT_EQ(lines[1].text, "QEV Game ► Recorderok");
    EXPECT_EQ(lines[2].text, "QEV Game ► null!");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
}

TEST_F(QEVDebugExtensionsTest, EditorTagsAreColouredRichText)
{
    QEV::NextFrameCall::InitMainThread(); // the Game label reads the scene on the main thread only
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Editor);
    EXPECT_EQ(QEVDebugExtensions::GetTag(QEVDebug::Audio), "<color=#8604CC><b>QEV Audio ► </b></color>");
    EXPECT_EQ(QEVDebugExtensions::GetTag(QEVDebug::SceneLoader), "<color=#00D1D0><b>QEV SceneLoader ► </b></color>");
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    // Outside a scene the label falls back to the plain channel tag, so the expectation is built
    // from the state at hand.
    std::string label = active ? active->name() : "QEV Game";
    EXPECT_EQ(QEVDebugExtensions::GetTag(QEVDebug::Game), "<color=#02BD8E><b>" + label + " ► </b></color>");
}

TEST_F(QEVDebugExtensionsTest, ChannelNumbersOutsideTheModesAreHarmless)
{
    Engine::Application::SetDebugBuild(true);
    auto unknown = static_cast<QEVDebug>(42);
    // The write for a channel without a mode slot is dropped, so the channel goes on following the
    // debug-build flag, which is on here.
    QEVDebugExtensions::SetEnabled(unknown, false);
    EXPECT_TRUE(QEVDebugExtensions::IsEnabled(unknown));
    EXPECT_EQ(QEVDebugExtensions::GetTag(unknown), "QEV 42 ► ");
    // A value without a channel name is printed as its number.
    EXPECT_EQ(QEVDebugExtensions::GetTag(static_cast<QEVDebug>(5)), "QEV 5 ► ");
}

} // namespace
