// The analytics dispatcher: names, fields parsed from text, platforms, back ends, screen events,
// and the platform back end over the engine's analytics service.
#include "core/analytics/AnalyticsManager.h"
#include "core/analytics/AnalyticsPlatformLog.h"
#include "core/analytics/AnalyticsPlatformLogBackEnd.h"
#include "core/services/QEVSettings.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace QEV;

// One event as the recording back end saw it. The fields are kept as text, so a test compares them
// with one string and holds no pointer after the call.
struct Sent {
    std::string name;
    bool hasFields;
    std::string fields;
};

class AnalyticsManagerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Android, because on desktop no event would reach the recording back end.
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        AnalyticsManager::AddLogEventHandler(AnalyticsManager::EventHandler(&Record));
        // The list is static and outlives a single test, so leftovers are dropped here.
        sent().clear();
    }
    static std::vector<Sent>& sent()
    {
        static std::vector<Sent> list;
        return list;
    }
    // A static function, so that a second EventHandler built from &Record equals the first and can
    // remove it.
    static void Record(const std::string& name, const AnalyticsFields* fields)
    {
        sent().push_back({ name, fields != nullptr, AnalyticsManager::ConvertFieldsToString(fields) });
    }
};

// Only the 40 character name passes; 41 characters and the empty name are refused with one log
// line each, hence the 2.
TEST_F(AnalyticsManagerTest, EventNamesOfOneToFortyCharactersAreSent)
{
    AnalyticsManager::Log(std::string(40, 'a'), std::string_view("x"));
    AnalyticsManager::Log(std::string(41, 'a'), std::string_view("x"));
    AnalyticsManager::Log(std::string(), std::string_view("x"));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(log.Count("QEV Analytics \u25BA Invalid parameter name: Param names can be 1..40 characters long!"), 2u);
}

TEST_F(AnalyticsManagerTest, MessageTextsBecomeTypedFields)
{
    struct Case {
        const char* text;
        const char* fields;
    };
    // A piece without a colon, or with nothing after it, lands under message. Parts after a second
    // colon are dropped, so a:b:c gives a:b. Blanks are trimmed from a value but kept in a key,
    // empty pieces vanish, and a repeated key keeps its last value: k:1;k:2 gives k:2.
    const Case cases[] {
        { "a:1;b:2.5;c:x;d", "a:1;b:2.5;c:x;message:d" },
        { "k:", "message:k" },
        { "a:b:c", "a:b" },
        { "-3", "message:-3" },
        { "v:1.2.3", "v:1.2.3" },
        { "v: 7 ", "v:7" },
        { " k:v", " k:v" },
        { ";;", "" },
        { "k:1;k:2", "k:2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AnalyticsFields fields = AnalyticsManager::ConvertStringToFieldss(c.text);
        EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(&fields), c.fields);
    }
    // The text form can't show the type, so the variant is checked as well. 99999999999 is above
    // the int32_t limit of 2147483647 and stays a string.
    AnalyticsFields typed = AnalyticsManager::ConvertStringToFieldss("i:7;f:2.5;t:x;big:99999999999");
    EXPECT_TRUE(std::holds_alternative<int32_t>(*typed.Find("i")));
    EXPECT_TRUE(std::holds_alternative<float>(*typed.Find("f")));
    EXPECT_TRUE(std::holds_alternative<std::string>(*typed.Find("t")));
    EXPECT_TRUE(std::holds_alternative<std::string>(*typed.Find("big")));
}

TEST_F(AnalyticsManagerTest, OnlyMobilePlatformsReachTheBackEndsAndTheEditorChecksKeys)
{
    AnalyticsManager::Log("event", "my key", AnalyticsValue(1));
    EXPECT_EQ(sent().size(), 1u) << "on a device the key is not checked";
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
    AnalyticsManager::Log("event", std::string_view("x"));
    EXPECT_EQ(sent().size(), 1u);
    // The key check of the editor: a blank, a colon or a full stop, and only these, are refused.
    const std::string invalidName = "QEV Analytics \u25BA Invalid parameter name: Param names may only contain alphanumeric characters and underscores '_', and must start with an alphabetic character.\nName: ";
    for (const char* name : { "my key", "a.b", "k:v" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(AnalyticsManager::validateParam(name));
        // The name is part of the text looked for, so a report about another name can't satisfy
        // the check.
        EXPECT_TRUE(log.Contains(invalidName + name));
    }
    for (const char* name : { "a_b", "a-b", "1st" }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(AnalyticsManager::validateParam(name));
        EXPECT_FALSE(log.Contains(invalidName + name));
    }
}

TEST_F(AnalyticsManagerTest, ABackEndThatThrowsIsReportedAndTheLaterOnesMissTheEvent)
{
    // Taken out and added again after the throwing handler: handlers run in the order they were
    // added, and an earlier one would still get the event.
    AnalyticsManager::RemoveLogEventHandler(AnalyticsManager::EventHandler(&Record));
    AnalyticsManager::AddLogEventHandler(
        AnalyticsManager::EventHandler([](const std::string&, const AnalyticsFields*) { throw std::runtime_error("down"); }));
    AnalyticsManager::AddLogEventHandler(AnalyticsManager::EventHandler(&Record));
    EXPECT_NO_THROW(AnalyticsManager::Log(AnalyticsEvents::Promo, std::string_view("x")));
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(log.Contains("QEV Analytics \u25BA Log Event runtime_error - down"));
}

TEST_F(AnalyticsManagerTest, EachActiveSceneChangeLogsOneScreenEvent)
{
    Engine::SceneManager::RegisterScene("Map", [](Engine::Scene&) { });
    Engine::SceneManager::RegisterScene("None", [](Engine::Scene&) { });
    AnalyticsManager::game_mode = 2;
    Engine::LoadFirstScene("Map");
    // Loading a scene named None logs nothing, so only Map with game mode 2 counts.
    Engine::LoadFirstScene("None");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name, "LogScreen");
    EXPECT_EQ(sent()[0].fields, "message:Map_2");

    AnalyticsManager::game_mode = 0;
    // The hook gets the name by reference, and clearing it leaves nothing to send.
    AnalyticsManager::AddScreenViewHandler(AnalyticsManager::ScreenViewHandler([](std::string& name, Engine::Scene*) { name.clear(); }));
    Engine::LoadFirstScene("Map");
    EXPECT_EQ(sent().size(), 1u) << "a hook that empties the name suppresses the event";
}

TEST_F(AnalyticsManagerTest, ThePlatformBackEndSendsCustomEventsToTheEngineService)
{
    using Analytics::AnalyticsService;
    AnalyticsLog::AnalyticsPlatformLog::Subscrbe();
    // The second call must add nothing: a double subscription would turn the three events below
    // into six.
    AnalyticsLog::AnalyticsPlatformLog::Subscrbe();
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, std::string_view("Map"));
    // Fields that exist but are empty reach the service as no parameters at all.
    AnalyticsFields empty;
    AnalyticsManager::Log("bare", &empty);
    // The 0.25 arrives as text, while the int stays an int32_t.
    AnalyticsFields revenue { { "value", 0.25 }, { "currency", std::string("USD") }, { "n", 3 } };
    AnalyticsManager::Log("revenue", &revenue);
    const auto& events = AnalyticsService::Events();
    ASSERT_EQ(events.size(), 3u) << "subscribed once";
    EXPECT_EQ(events[0].name, "LogScreen");
    EXPECT_EQ(std::get<std::string>(*events[0].Find("screen")), "Map");
    EXPECT_FALSE(events[1].parameters.has_value());
    EXPECT_EQ(std::get<std::string>(*events[2].Find("value")), "0.25");
    EXPECT_EQ(std::get<int32_t>(*events[2].Find("n")), 3);

    AnalyticsFields noMessage { { "other", 1 } };
    // LogScreen takes its screen parameter from the message field; without it the lookup fails,
    // the error is logged and the count stays at 3.
    AnalyticsLog::AnalyticsPlatformLogSend("LogScreen", &noMessage);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(log.Contains("QEV Analytics \u25BA Platform analytics service out_of_range"));
    // The service now refuses events by throwing; the error must end in the log, not in the
    // caller.
    AnalyticsService::SetRefusal("not ready");
    EXPECT_NO_THROW(AnalyticsManager::Log("later", std::string_view("x")));
    EXPECT_TRUE(log.Contains("runtime_error - not ready"));
}

TEST_F(AnalyticsManagerTest, OnIosTheBackEndLimitsTracking)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IOS);
    AnalyticsLog::AnalyticsPlatformLog::Subscrbe();
    EXPECT_TRUE(Analytics::AnalyticsService::LimitUserTracking());
    EXPECT_FALSE(Analytics::AnalyticsService::DeviceStatsEnabled());
}

TEST_F(AnalyticsManagerTest, BackEndsMayBeAddedAndRemovedFromOtherThreads)
{
    // Two threads change the handler list 200 times each while the main thread goes through it in
    // Log. Each round takes away just what it added.
    auto work = [] {
        for (int i = 0; i < 200; ++i) {
            AnalyticsManager::EventHandler handler([](const std::string&, const AnalyticsFields*) { });
            AnalyticsManager::AddLogEventHandler(handler);
            AnalyticsManager::RemoveLogEventHandler(handler);
        }
    };
    std::thread a(work);
    std::thread b(work);
    for (int i = 0; i < 200; ++i)
        AnalyticsManager::Log("tick", std::string_view("x"));
    // Both threads must be done before the final count. sent() needs no lock, as only the main
    // thread logs and so only it runs Record.
    a.join();
    b.join();
    sent().clear();
    AnalyticsManager::Log("after", std::string_view("x"));
    EXPECT_EQ(sent().size(), 1u) << "only the recording back end is left";
}

} // namespace
