// The offline plug follows reachability on its one-second scaled poll, and the obsolete-object
// marker reports itself and switches its object off.
#include "core/services/NextFrameCall.h"
#include "core/services/QEVSettings.h"
#include "core/utility/NoInternetPlug.h"
#include "core/utility/ObsoletedPrefabComponent.h"
#include "platform/engine/NetworkReachability.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::SceneObject;
using QEV::Utility::NoInternetPlug;

// Lets the tests set reachability by hand and advance the frames with RunFor and Tick.
class NoInternetPlugTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        QEV::NextFrameCall::EnsureAgent();
    }
    void TearDown() override
    {
        // One test changes the bundle setting in the shared settings object, which would otherwise
        // carry over to the next test.
        QEV::QEVSettings::ResetForTests();
        EngineTest::TearDown();
    }

    // A plug holder with its plug as a child, set up before its enable hook runs.
    NoInternetPlug* MakePlug(bool forAssetBundlesOnly)
    {
        SceneObject* holder = SceneObject::Create("Holder", Engine::TransformKind::Rect);
        // AddComponent on an active object runs the enable hook at once, when plug would still be
        // unset. An inactive holder puts that off until SetActive(true) below.
        holder->SetActive(false);
        SceneObject* plugObject = SceneObject::CreateChild("Plug", holder->GetTransform(), Engine::TransformKind::Rect);
        plugObject->AddComponent<UI::Image>();
        auto* plug = holder->AddComponent<NoInternetPlug>();
        plug->plug = plugObject;
        plug->forAssetBundlesOnly = forAssetBundlesOnly;
        holder->SetActive(true);
        return plug;
    }

    static void SetReachable(bool reachable)
    {
        Engine::Network::SetInternetReachability(reachable ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : Engine::NetworkReachability::NotReachable);
    }
};

TEST_F(NoInternetPlugTest, ThePlugFollowsReachabilityOnAOneSecondScaledPoll)
{
    SetReachable(false);
    NoInternetPlug* plug = MakePlug(false);
    EXPECT_TRUE(plug->plug->ActiveSelf()) << "checked at once";

    SetReachable(true);
    // Half a second is within the first interval, so the plug still shows the old state; 0.6 more
    // makes 1.1 seconds and takes in the next check.
    RunFor(0.5f);
    EXPECT_TRUE(plug->plug->ActiveSelf());
    RunFor(0.6f);
    EXPECT_FALSE(plug->plug->ActiveSelf());

    // Scaled time: no check while the time scale is 0.
    SetReachable(false);
    // Two seconds pass at time scale 0 without counting; after that, 1.1 scaled seconds are enough
    // for one more check.
    Engine::Time::SetTimeScale(0.0f);
    RunFor(2.0f);
    EXPECT_FALSE(plug->plug->ActiveSelf());
    Engine::Time::SetTimeScale(1.0f);
    RunFor(1.1f);
    EXPECT_TRUE(plug->plug->ActiveSelf());
}

TEST_F(NoInternetPlugTest, DisablingStopsThePoll)
{
    // Nothing sets the reachability first, so the default, reachable, makes the first check hide
    // the plug. If the poll still ran after disabling, going offline would show it again within
    // two seconds.
    NoInternetPlug* plug = MakePlug(false);
    ASSERT_TRUE(plug->action.IsRunning());
    plug->SetEnabled(false);
    EXPECT_FALSE(plug->action.IsRunning());
    SetReachable(false);
    RunFor(2.0f);
    EXPECT_FALSE(plug->plug->ActiveSelf());
}

TEST_F(NoInternetPlugTest, ForAssetBundlesOnlyWaitsForTheBundleSetting)
{
    QEV::QEVSettings::settings().asset_bundle_storage_enabled = false;
    SetReachable(false);
    NoInternetPlug* idle = MakePlug(true);
    RunFor(1.5f);
    EXPECT_FALSE(idle->action.IsRunning());
    EXPECT_TRUE(idle->plug->ActiveSelf()) << "left as the scene made it";
    // The plug was active from its creation, so being active proves little. Hidden by hand while
    // still offline, it would come back within 1.5 seconds if a poll were running.
    idle->plug->SetActive(false);
    RunFor(1.5f);
    EXPECT_FALSE(idle->plug->ActiveSelf());

    QEV::QEVSettings::settings().asset_bundle_storage_enabled = true;
    NoInternetPlug* active = MakePlug(true);
    EXPECT_TRUE(active->action.IsRunning());
    EXPECT_TRUE(active->plug->ActiveSelf());
}

TEST_F(NoInternetPlugTest, APressWhileOfflineSelectsThePlug)
{
    auto* eventSystem = SceneObject::Create("EventSystem")->AddComponent<UI::EventSystem>();
    SetReachable(false);
    NoInternetPlug* plug = MakePlug(false);
    UI::ExecuteEvents::Click(*plug->plug);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), plug->plug.Get());

    // Cleared so that the selection left by the first press cannot be mistaken for a new one.
    eventSystem->SetSelectedGameObject(nullptr);
    // No frame runs between this and the press, so the poll has not hidden the plug yet; the press
    // has to look at the current reachability itself.
    SetReachable(true);
    UI::ExecuteEvents::Click(*plug->plug);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr) << "online: no selection";
}

TEST_F(NoInternetPlugTest, TheReachabilityDefaultIsReachable)
{
    // DisablingStopsThePoll relies on this default.
    EXPECT_TRUE(Engine::Network::IsInternetReachable());
}

TEST_F(NoInternetPlugTest, AnObsoletedObjectReportsItselfOnStartAndSwitchesOff)
{
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("MainMenu"));
    SceneObject* object = SceneObject::Create("OldBanner");
    // Held inactive so that comment is in place before a hook can run; the report is built from
    // the object name, the scene name and this comment.
    object->SetActive(false);
    object->AddComponent<QEV::Utility::ObsoletedPrefabComponent>()->comment = "use BannerSlot";
    object->SetActive(true);
    EXPECT_TRUE(object->ActiveSelf()) << "it waits for its start hook";
    Tick();
    EXPECT_EQ(log.Count("Game object OldBanner on scene MainMenu are obsoleted: use BannerSlot", Engine::LogLevel::Error), 1u);
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
