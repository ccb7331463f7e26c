// The start-up table: two waves, gated hooks, a hook that throws.
#include "core/services/AwakeStatic.h"
#include "core/services/QEVSettings.h"
#include "core/services/StartupHooks.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Checks the table of start-up hooks by running its two waves and reading a shared list of names
// that shows which hooks ran and in what order. The ungated hooks just add their name, while the
// gated ones first go through AwakeStatic::Done, which throws when start-up is switched off in the
// settings. The fixture empties the list, points the resources root at a temporary folder and
// registers five hooks before each test. A test that needs other settings must write them before
// it runs the first wave.
std::vector<std::string> ran;

struct GatedBefore { };
struct GatedAfter { };

void UngatedBeforeHook() { ran.push_back("ungated-before"); }
// Done comes before the push: if the gate throws, the name never reaches the list, so the list
// tells a skipped hook from one that ran.
void GatedBeforeHook()
{
    QEV::AwakeStatic::Done<GatedBefore>();
    ran.push_back("gated-before");
}
void ThrowingHook() { throw std::runtime_error("boom"); }
void UngatedAfterHook() { ran.push_back("ungated-after"); }
void GatedAfterHook()
{
    QEV::AwakeStatic::Done<GatedAfter>();
    ran.push_back("gated-after");
}

class StartupHooksTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The list is a global and outlives a test, so names left by an earlier test would break
        // the exact comparisons.
        ran.clear();
        _resources = std::filesystem::path(Engine::Application::TemporaryCachePath()) / "resources";
        std::filesystem::create_directories(_resources);
        // WriteSettings puts its file in this same folder, which is how a test's settings reach
        // the code that loads them.
        Engine::Resources::SetRoot(_resources.string());
        using QEV::StartupWave;
        QEV::StartupHooks::Register(StartupWave::BeforeScene, "UngatedBefore", &UngatedBeforeHook);
        QEV::StartupHooks::Register(StartupWave::BeforeScene, "GatedBefore", &GatedBeforeHook);
        QEV::StartupHooks::Register(StartupWave::AfterScene, "Throwing", &ThrowingHook);
        QEV::StartupHooks::Register(StartupWave::AfterScene, "UngatedAfter", &UngatedAfterHook);
        QEV::StartupHooks::Register(StartupWave::AfterScene, "GatedAfter", &GatedAfterHook);
    }
    void WriteSettings(const std::string& json)
    {
        std::ofstream(_resources / "ProjectSettings.json") << json;
    }
    std::filesystem::path _resources;
};

TEST_F(StartupHooksTest, AllHooksRunAndAThrowingOneIsReported)
{
    EXPECT_EQ(QEV::StartupHooks::RunWave(QEV::StartupWave::BeforeScene), 2);
    // RunWave returns the number of hooks that finished. This wave has three and one throws, so
    // the result is 2, and the hooks registered after the throwing one still run.
    EXPECT_EQ(QEV::StartupHooks::RunWave(QEV::StartupWave::AfterScene), 2);
    EXPECT_EQ(ran, (std::vector<std::string> { "ungated-before", "gated-before", "ungated-after", "gated-after" }));
    EXPECT_EQ(log.Count("QEV Game ► Throwing: runtime_error: boom", Engine::LogLevel::Exception), 1u);
}

TEST_F(StartupHooksTest, SwitchedOffStartUpSkipsEveryGatedHookAndReportsIt)
{
    WriteSettings(R"({ "static_awake_initialization": false })");
    EXPECT_EQ(QEV::StartupHooks::RunWave(QEV::StartupWave::BeforeScene), 1);
    // Of the three hooks in this wave one throws and one is stopped by the gate, which leaves 1.
    EXPECT_EQ(QEV::StartupHooks::RunWave(QEV::StartupWave::AfterScene), 1);
    EXPECT_EQ(ran, (std::vector<std::string> { "ungated-before", "ungated-after" }));
    // The gate loads the record itself, so a gated hook of the first wave sees the setting too.
    EXPECT_EQ(log.Count("QEV Game ► GatedBefore: SkipAwakeStatic: by QEV Settings.", Engine::LogLevel::Exception), 1u);
    EXPECT_EQ(log.Count("QEV Game ► GatedAfter: SkipAwakeStatic: by QEV Settings.", Engine::LogLevel::Exception), 1u);
}

TEST_F(StartupHooksTest, RegisteringAHookTwiceKeepsOne)
{
    // SetUp has already registered this name in this wave, so the count stays 3 instead of growing
    // to 4.
    QEV::StartupHooks::Register(QEV::StartupWave::AfterScene, "UngatedAfter", &UngatedAfterHook);
    EXPECT_EQ(QEV::StartupHooks::Names(QEV::StartupWave::AfterScene).size(), 3u);
}

} // namespace
