// The remote configuration facade: which service it makes, the defaults its getters answer and
// when update callbacks run.
#include "services/remote/InvalidService.h"
#include "services/remote/KeyNotFoundError.h"
#include "services/remote/RemoteConfig.h"
#include "tests/services/remote/FakeConfigService.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace ServicesTest {
namespace {

using Engine::RuntimePlatform;
using QEV::Services::KeyNotFoundError;

class RemoteConfigTest : public EngineTest { };

TEST_F(RemoteConfigTest, WithoutAnAdapterEveryPlatformGetsTheStandByService)
{
    struct Case {
        RuntimePlatform platform;
        bool adapterLookedUp;
    };
    // Only the two mobile platforms look for an adapter, so only they log that its type cannot be
    // loaded. All four end up with the same kind of service.
    for (Case c : { Case { RuntimePlatform::Android, true }, Case { RuntimePlatform::IOS, true },
             Case { RuntimePlatform::Editor, false }, Case { RuntimePlatform::Desktop, false } }) {
        SCOPED_TRACE(Engine::RuntimePlatformName(c.platform));
        // The service is kept once made, so without a reset the later rows would get the first
        // row's service and look nothing up.
        RemoteConfig::Reset();
        log.Clear();
        Engine::Application::SetPlatform(c.platform);
        auto service = RemoteConfig::GetService();
        ASSERT_NE(dynamic_cast<RemoteConfig::InvalidService*>(service.get()), nullptr);
        EXPECT_EQ(service->identifier(), "RemoteConfig update");
        EXPECT_TRUE(RemoteConfig::IsUpdated());
        EXPECT_EQ(RemoteConfig::GetService(), service) << "made once";
        // Several facade calls have been made by now, so a count of one also shows that the failed
        // lookup is not repeated.
        EXPECT_EQ(log.Count("Could not load type 'QEV.FirebaseServices.ConfigService, QEV.FirebaseServices'",
                      Engine::LogLevel::Exception),
            c.adapterLookedUp ? 1u : 0u);
    }
}

TEST_F(RemoteConfigTest, TheStandByServiceAnswersDefaultsOrThrowsWhenAskedTo)
{
    // Desktop looks up no adapter, so the stand-by service answers from the start.
    Engine::Application::SetPlatform(RuntimePlatform::Desktop);
    EXPECT_EQ(RemoteConfig::GetString("k", "fallback"), "fallback");
    EXPECT_EQ(RemoteConfig::GetInt("k", 7), 7);
    EXPECT_TRUE(RemoteConfig::GetBool("k", true));
    RemoteConfig::Dictionary fallback = { { "a", 1 } };
    EXPECT_EQ(RemoteConfig::GetDictionary("k", fallback), fallback);
    // The third argument turns a missing key into an exception, and the default 7 is then not
    // used.
    EXPECT_THROW(RemoteConfig::GetInt("k", 7, true), KeyNotFoundError);
    int calls = 0;
    RemoteConfig::Update(RemoteConfig::Callback([&] { ++calls; }));
    // A null callback is accepted and ignored.
    RemoteConfig::Update(nullptr);
    EXPECT_EQ(calls, 1) << "the stand-by service is done: at once";
}

TEST_F(RemoteConfigTest, ARegisteredAdapterServesMobilePlatformsOnly)
{
    auto fake = RegisterFakeAdapter();
    fake->values = { { "level", "12" }, { "dict", R"({"b": 2, "a": 1})" }, { "list", "[1,2]" }, { "empty", "" } };
    Engine::Application::SetPlatform(RuntimePlatform::Desktop);
    // The fake holds 12 for this key, so -1 shows that a registered adapter is not consulted on
    // desktop.
    EXPECT_EQ(RemoteConfig::GetInt("level", -1), -1);

    // Drops the stand-by service made for desktop; otherwise it would go on answering after the
    // platform changes.
    RemoteConfig::Reset();
    Engine::Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(RemoteConfig::GetService(), fake);
    EXPECT_EQ(RemoteConfig::GetInt("level", -1), 12);
    auto dict = RemoteConfig::GetDictionary("dict");
    ASSERT_TRUE(dict.has_value());
    // The keys are not sorted: b comes before a, as in the JSON text.
    EXPECT_EQ(dict->begin().key(), "b") << "the service's order is kept";
    RemoteConfig::Dictionary fallback = { { "x", 0 } };
    // The text "[1,2]" parses but is not an object, so the fake throws and the facade answers the
    // default.
    EXPECT_EQ(RemoteConfig::GetDictionary("list", fallback), fallback) << "another JSON form fails";
    // Empty text does not parse, so the fake returns nullopt without throwing, and the facade
    // hands that on in place of the default. A caller that gives a default still has to check for
    // an empty result.
    EXPECT_EQ(RemoteConfig::GetDictionary("empty", fallback), std::nullopt) << "no JSON at all is passed on";
}

TEST_F(RemoteConfigTest, AnAdapterThatCannotBeMadeIsLoggedAndReplacedByTheStandBy)
{
    // No platform is set in this test, so it relies on the fixture starting on one that looks up
    // adapters.
    QEV::Services::RemoteConfigAdapters::Register(RemoteConfig::adapterTypeName,
        []() -> std::shared_ptr<RemoteConfig::IService> { throw std::runtime_error("no SDK"); });
    auto service = RemoteConfig::GetService();
    EXPECT_NE(dynamic_cast<RemoteConfig::InvalidService*>(service.get()), nullptr);
    // The factory's exception does not reach the caller. The log keeps its type and message, and
    // the count of one shows that it is reported once.
    EXPECT_EQ(log.Count("RemoteConfig: runtime_error: no SDK", Engine::LogLevel::Exception), 1u);
}

TEST_F(RemoteConfigTest, UpdateCallbacksWaitForTheServiceAndRunOnce)
{
    auto fake = RegisterFakeAdapter();
    // Set before the first Update, because a service that is already done would run the callback
    // at once.
    fake->done = false;
    int calls = 0;
    RemoteConfig::Callback callback([&] { ++calls; });
    RemoteConfig::Update(callback);
    EXPECT_FALSE(RemoteConfig::IsUpdated());
    EXPECT_EQ(calls, 0);
    // Complete marks the service done, then runs the waiting handlers and clears them.
    fake->Complete();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(RemoteConfig::IsUpdated());
    RemoteConfig::Update(callback);
    EXPECT_EQ(calls, 2) << "after the update: at once";
    // A second completion finds no handlers, which shows that the callback run at once was not
    // queued as well.
    fake->Complete();
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace ServicesTest
