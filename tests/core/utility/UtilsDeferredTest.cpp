// The Utils functions that store a preference and leave the save to the next frame, and the
// canvas fade routine.
#include "core/services/CoroutineHandler.h"
#include "core/services/NextFrameCall.h"
#include "core/utility/Utils.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

namespace {

class UtilsDeferredTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        QEV::NextFrameCall::EnsureAgent();
        Tick();
        savesBefore = Engine::Preferences::SaveCount();
    }
    void TearDown() override
    {
        QEV::Utils::SetUtcNowForTests(std::nullopt);
        EngineTest::TearDown();
    }

    int savesBefore { 0 };
};

TEST_F(UtilsDeferredTest, GetUIDMakesAStoredLowerCaseIdentifierOnceAndSavesItNextFrame)
{
    std::string uid = QEV::Utils::GetUID();
    EXPECT_TRUE(std::regex_match(uid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << uid;
    EXPECT_EQ(Engine::Preferences::GetString("UID"), uid);
    EXPECT_EQ(QEV::Utils::GetUID(), uid);
    EXPECT_EQ(Engine::Preferences::SaveCount(), savesBefore);
    Tick();
    EXPECT_EQ(Engine::Preferences::SaveCount(), savesBefore + 1);

    // A fresh installation gets another one.
    Engine::Preferences::DeleteKey("UID");
    EXPECT_NE(QEV::Utils::GetUID(), uid);
}

TEST_F(UtilsDeferredTest, GetUIDComesFromEntropyNotFromTheSeededSource)
{
    // Two fresh installs that run with the same seed still get two ids, and making an id leaves
    // the game's random numbers where they were.
    Engine::Random::Seed(1);
    std::string first = QEV::Utils::GetUID();
    uint64_t afterFirst = Engine::Random::NextBits();
    Engine::Preferences::DeleteKey("UID");
    Engine::Random::Seed(1);
    std::string second = QEV::Utils::GetUID();
    EXPECT_NE(first, second);
    Engine::Random::Seed(1);
    EXPECT_EQ(Engine::Random::NextBits(), afterFirst);
}

TEST_F(UtilsDeferredTest, GetUIDKeepsAStoredIdentifierWithoutASave)
{
    Engine::Preferences::SetString("UID", "kept-identifier");
    EXPECT_EQ(QEV::Utils::GetUID(), "kept-identifier");
    Tick();
    EXPECT_EQ(Engine::Preferences::SaveCount(), savesBefore);
}

TEST_F(UtilsDeferredTest, SetCurrentTimeToPrefStoresTheTimeStampAndSavesOnceNextFrame)
{
    using namespace std::chrono;
    QEV::Utils::SetUtcNowForTests(QEV::Utils::UtcTime(sys_days(year(2026) / 3 / 14) + hours(9)));
    QEV::Utils::SetCurrentTimeToPref("LastTime");
    QEV::Utils::SetCurrentTimeToPref("OtherTime");
    std::string stored = Engine::Preferences::GetString("LastTime");
    EXPECT_EQ(stored, QEV::Utils::EncodeTimeStamp(QEV::Utils::Now()));
    auto decoded = QEV::Utils::DecodeTimeStamp(stored);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, QEV::Utils::Now());
    EXPECT_FALSE(QEV::Utils::HasTimePassed("LastTime", 0, true));

    EXPECT_EQ(Engine::Preferences::SaveCount(), savesBefore);
    Tick();
    EXPECT_EQ(Engine::Preferences::SaveCount(), savesBefore + 1);
}

TEST_F(UtilsDeferredTest, FadeActionMovesTheAlphaInUnscaledTimeThenTogglesAndCallsBack)
{
    auto* object = Engine::SceneObject::Create("Fade");
    auto* group = object->AddComponent<UI::CanvasGroup>();
    Engine::Time::SetTimeScale(0.0f);
    constexpr float kDt = 0.125f;
    Tick(kDt);

    std::vector<float> alphas;
    int calls = 0;
    QEV::Delegate<void()> callback([&] {
        ++calls;
        alphas.push_back(-1.0f);
    });
    // Fade out over 0.5 s: the first step runs at once with this frame's time.
    Engine::RoutineHandle fading = QEV::CoroutineHandler::Start(QEV::Utils::FadeAction(group, -3.0f, 0.5f, callback, true));
    alphas.push_back(group->alpha());
    for (int frame = 0; frame < 5; ++frame) {
        Tick(kDt);
        alphas.push_back(object->ActiveSelf() ? group->alpha() : -2.0f);
    }
    EXPECT_EQ(alphas, (std::vector<float> { 0.75f, 0.5f, 0.25f, 0.0f, -1.0f, -2.0f, -2.0f }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fading.IsRunning());

    // Fading in at once reactivates the object and calls back inside Start.
    QEV::CoroutineHandler::Start(QEV::Utils::FadeAction(group, 1.0f, 0.0f, callback, true));
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(calls, 2);

    // Without toggle_object the object stays as it is, and a destroyed group ends the fade silently.
    Engine::RoutineHandle stopped = QEV::CoroutineHandler::Start(QEV::Utils::FadeAction(group, 0.0f, 1.0f, callback, false));
    Engine::Destroy(object);
    RunFor(1.5f, kDt);
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_EQ(calls, 2);
}

} // namespace
