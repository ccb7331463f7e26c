// The screen fade, the service message, and byte texts of loadables.
#include "core/scenes/LoadableObject.h"
#include "core/scenes/PathInfo.h"
#include "platform/engine/Time.h"
#include "tests/core/scenes/SceneSwitchFixture.h"

#include <gtest/gtest.h>

namespace SceneTest {
namespace {

using ServiceFadeTest = SceneSwitchTest;

TEST_F(ServiceFadeTest, AnInterruptedFadeRunsItsCallbackAtOnceAndTheNextStartsFromTheAlphaReached)
{
    int firstDone = 0;
    ServiceFade::FadeScreen(1.0f, 0.5f, ServiceFade::Action([&] { ++firstDone; }));
    RunFor(0.2f);
    float reached = FadeAlpha();
    // 0.2 s of a 0.5 s fade to 1 gives 0.2 / 0.5 = 0.4. The margin of 0.04 equals 0.02 s of the
    // fade and leaves room for whole-frame steps.
    EXPECT_NEAR(reached, 0.4f, 0.04f);
    ServiceFade::FadeScreen(0.0f, 0.5f, nullptr);
    // No Tick has run since the second call, so the first callback must have run inside it. Code
    // waiting on an interrupted fade is therefore not left hanging.
    EXPECT_EQ(firstDone, 1);
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA ServieFade \u25BA The current dimming operation is interrupted to start a new one."));
    Tick();
    // Had the new fade started from the old target of 1, one tick would leave the alpha well above
    // the 0.4 reached.
    EXPECT_LT(FadeAlpha(), reached);
    // An index below the size means "visible" has been recorded. The second fade has then
    // finished, and the first callback must not have run again.
    ASSERT_TRUE(RunUntil([] { return IndexOf("visible") < Events().size(); }, 1.0f));
    EXPECT_EQ(firstDone, 1);
}

TEST_F(ServiceFadeTest, ReceiversHearOnlyFadesTowardsDarkAndTheEndOfFadesTowardsClear)
{
    struct Case {
        float alpha;
        float duration;
        std::vector<std::string> heard;
    };
    // The rows depend on their order, since each fade starts from the alpha the row before left.
    // Going from 0.95 to 0.5 gets lighter but stops short of clear, so nobody is told. The last
    // row is already clear and has no duration, yet still reports the end.
    const std::vector<Case> cases {
        { 0.95f, 0.1f, { "dark" } },
        { 0.5f, 0.1f, {} },
        { 0.0f, 0.1f, { "visible" } },
        { 0.0f, 0.0f, { "visible" } },
    };
    for (const Case& c : cases) {
        Events().clear();
        ServiceFade::FadeScreen(c.alpha, c.duration, nullptr);
        RunFor(0.3f);
        EXPECT_EQ(Events(), c.heard) << c.alpha << " over " << c.duration;
    }
    // The receiver is already registered at this point, so adding it again must leave one entry.
    ServiceFade::AddReceiver(&receiver);
    EXPECT_EQ(ServiceFade::Receivers().size(), 1u) << "no duplicates";
}

TEST_F(ServiceFadeTest, AThrowingReceiverIsLoggedAndTheNextOneIsStillTold)
{
    struct Thrower final : IFadeCallbackReceiver {
        void OnScreenBeganToGetDark() override { throw std::runtime_error("bad"); }
        void OnScreenBecameFullyVisible() override { }
    } thrower;
    // The recording receiver is taken out and added again so that it comes after the thrower.
    // Otherwise it would be told before the exception and the test would prove nothing.
    ServiceFade::RemoveReceiver(&receiver);
    ServiceFade::AddReceiver(&thrower);
    ServiceFade::AddReceiver(&receiver);
    // With a duration of 0 the receivers are told within the call, so no ticks are needed before
    // the checks.
    ServiceFade::FadeScreen(1.0f, 0.0f, nullptr);
    EXPECT_TRUE(log.Contains("ServiceFade runtime_error - bad"));
    EXPECT_EQ(Events(), std::vector<std::string> { "dark" });
    EXPECT_EQ(ServiceFade::Receivers().size(), 2u);
    // The thrower is a local object registered by address, so it must leave the list before the
    // test returns. The count of 2 above shows that throwing does not remove a receiver.
    ServiceFade::RemoveReceiver(&thrower);
}

TEST_F(ServiceFadeTest, TheFadeRunsInRealTimeWhileTheGameIsPaused)
{
    // At scale 0 game time stands still, so a 0.3 s fade that ends within 0.4 s must be counting
    // real time.
    Engine::Time::SetTimeScale(0.0f);
    bool done = false;
    ServiceFade::FadeScreen(1.0f, 0.3f, ServiceFade::Action([&] { done = true; }));
    EXPECT_TRUE(ServiceFade::Instance()->GetSceneObject()->ActiveSelf());
    RunFor(0.4f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
}

TEST_F(ServiceFadeTest, WithoutTheTemplateReceiversAndCallbacksStillRun)
{
    Engine::Resources::UnregisterTemplate("FadeScreen");
    bool done = false;
    ServiceFade::FadeScreen(1.0f, 0.5f, ServiceFade::Action([&] { done = true; }));
    // The callback has run although no tick followed and the fade was to last 0.5 s: with nothing
    // to draw, the call completes at once.
    EXPECT_TRUE(done);
    EXPECT_EQ(Events(), std::vector<std::string> { "dark" });
    EXPECT_TRUE(log.Contains("Prefab not found to path FadeScreen"));
}

TEST_F(ServiceFadeTest, TheServiceMessageSitsOnTheGridAndATimedHideIsCancelledByALaterShow)
{
    ServiceMessage* message = ServiceMessage::Show("two seconds", 2.0f);
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(message->message);
    // Cells are numbered row by row from the top left, three to a row. Cell 7 is column 1 of row
    // 2, so its point is (1 / 2, 1 - 2 / 2) = (0.5, 0). Pivot and both anchors share that point,
    // which keeps the text inside its corner or edge.
    const std::pair<int, Engine::Vector2> grid[] { { 0, { 0.0f, 1.0f } }, { 2, { 1.0f, 1.0f } }, { 4, { 0.5f, 0.5f } },
        { 7, { 0.5f, 0.0f } }, { 8, { 1.0f, 0.0f } } };
    for (const auto& [cell, point] : grid) {
        message->SetPosition(cell);
        Engine::RectTransform* rect = message->message->GetSceneObject()->GetRectTransform();
        EXPECT_EQ(rect->pivot(), point) << cell;
        EXPECT_EQ(rect->anchorMin(), point) << cell;
        EXPECT_EQ(rect->anchorMax(), point) << cell;
    }
    // The first message was due to hide after 2 s. This later one has no time limit, so it must
    // still be up after 3 s, which shows the pending hide was dropped.
    ServiceMessage::Show("stays", 0.0f);
    RunFor(3.0f);
    EXPECT_TRUE(message->message->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(message->message->text(), "stays");
    ServiceMessage::Hide();
    EXPECT_FALSE(message->message->GetSceneObject()->ActiveSelf());
}

TEST(LoadableBytes, BytesToStringPicksTheUnitAndRoundsHalfToEven)
{
    // The second number picks the unit for both: 128 of 1024 is shown in Kb as 128 / 1024 = 0.125,
    // and the tie rounds to the even digit, 0.12. 1023 is still below the step to Kb. Gb is the
    // largest unit, so 2 << 40 bytes reads 2048 Gb; the cast is needed because that shift does not
    // fit an int.
    const std::pair<std::pair<int64_t, int64_t>, const char*> cases[] {
        { { 0, 0 }, "0/0 b" },
        { { 1536, 2048 }, "1.5/2 Kb" },
        { { 524288, 1572864 }, "0.5/1.5 Mb" },
        { { 1023, 1023 }, "1023/1023 b" },
        { { 128, 1024 }, "0.12/1 Kb" },
        { { 0, int64_t(2) << 40 }, "0/2048 Gb" },
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(LoadableObject::BytesToString(bytes.first, bytes.second), text);
}

TEST_F(ServiceFadeTest, PathsJoinRootPlatformVersionAndLanguage)
{
    QEVSettings::settings().global_bundle_storage_path = "https://cdn.example/";
    QEVSettings::settings().custom_global_assets_version = 12;
    PathInfo remote("main", ".locale");
    // The prefix "main" is replaced by the global storage path, followed by the platform folder,
    // the version 12, the language name in lower case and the postfix.
    EXPECT_EQ(remote.Path(Languages::Russian), "https://cdn.example/AndroidBundles/12/russian.locale");
    EXPECT_TRUE(remote.IsHttps(Languages::Russian, true));
    PathInfo local("", ".locale");
    // The version "12" is passed in but stays out of the path with these flags.
    EXPECT_EQ(local.Path(Languages::Russian, "streaming", "AndroidBundles", "12", false, true),
        "streaming/AndroidBundles/russian.locale");
    EXPECT_EQ(local.Path(Languages::None, "", "", "", false, true), ".locale");
    // Only the last folder of the prefix is returned, with its slash. A prefix without a slash, as
    // in the next check, comes back whole.
    EXPECT_EQ(PathInfo("https://cdn.example/a/Sounds/", "x").GetRootForResource(Languages::None, false, true), "Sounds/");
    EXPECT_EQ(PathInfo("short", "x").GetRootForResource(Languages::None, false, true), "short");
    EXPECT_EQ(PathInfo::GetPlatformFolderName(Engine::RuntimePlatform::Desktop), "DesktopBundles");
    EXPECT_EQ(PathInfo::GetPlatformFolderName(Engine::RuntimePlatform::IOS), "iOSBundles");
}

TEST(PathInfoEquality, RecordsAreEqualWhenPrefixAndPostfixAreAndTheNullFormIsSafe)
{
    const PathInfo a("main", ".locale");
    const PathInfo same("main", ".locale");
    const PathInfo otherPrefix("", ".locale");
    const PathInfo otherPostfix("main", ".bundle");
    EXPECT_TRUE(a.Equals(same));
    EXPECT_TRUE(a == same);
    // Equal records must hash alike, or a hashed container would fail to find one by the other.
    EXPECT_EQ(a.GetHashCode(), same.GetHashCode());
    EXPECT_TRUE(a != otherPrefix);
    EXPECT_TRUE(a != otherPostfix);
    EXPECT_FALSE(a.Equals(otherPostfix));
    // Swapped texts are a different record and should hash apart.
    EXPECT_NE(PathInfo("x", "y").GetHashCode(), PathInfo("y", "x").GetHashCode());
    // The pointer form treats two nulls as equal and a null as different from a record, on
    // whichever side it stands.
    EXPECT_TRUE(PathInfo::Equals(nullptr, nullptr));
    EXPECT_FALSE(PathInfo::Equals(&a, nullptr));
    EXPECT_FALSE(PathInfo::Equals(nullptr, &a));
    EXPECT_TRUE(PathInfo::Equals(&a, &same));
}

} // namespace
} // namespace SceneTest
