// The ad state hub: which writes raise which events.
#include "core/ads/AdsInterop.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using QEV::ADS::AdTypeFlags;
using QEV::ADS::Core::AdsInterop;

class AdsInteropTest : public EngineTest { };

TEST_F(AdsInteropTest, TheFullScreenFlagRaisesOnEveryWriteAndMuteOnlyOnChange)
{
    int visibility = 0;
    int mute = 0;
    AdsInterop::OnFullscreenAdVisibilityChanged() += [&](bool) { ++visibility; };
    AdsInterop::OnMuteSoundsChanged() += [&](bool) { ++mute; };
    // Writes the same value twice: each write must raise, so the count reaches 2.
    AdsInterop::SetFullscreenAdVisible(false);
    AdsInterop::SetFullscreenAdVisible(false);
    // The first write changes the flag and raises; the second finds it already true, so the count
    // stays at 1.
    AdsInterop::SetMuteSounds(true);
    AdsInterop::SetMuteSounds(true);
    EXPECT_EQ(visibility, 2);
    EXPECT_EQ(mute, 1);
}

TEST_F(AdsInteropTest, InitAndGetAdNarrowsTheEnabledTypesToTheSupportedOnes)
{
    EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Everything);
    std::vector<AdTypeFlags> changes;
    AdsInterop::OnEnabledAdsChanged() += [&](AdTypeFlags flags) { changes.push_back(flags); };
    // A part of the initial Everything, so narrowing to it is a real change and raises one event
    // with exactly this set.
    AdTypeFlags formats = AdTypeFlags::Small | AdTypeFlags::Interstitial | AdTypeFlags::Rewarded;
    EXPECT_EQ(AdsInterop::InitAndGetAd(formats, AdTypeFlags::None), formats);
    EXPECT_EQ(AdsInterop::supportedAds(), formats);
    EXPECT_EQ(changes, std::vector<AdTypeFlags> { formats });
    // Everything cut down to the supported types equals the present value, so no second event
    // follows.
    AdsInterop::SetEnabledAds(AdTypeFlags::Everything);
    EXPECT_EQ(AdsInterop::enabledAds(), formats);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(AdsInteropTest, AdditionalAdsNeedAnEnabledTypeAndAMobilePlatform)
{
    // The enabled types are still at their initial value, so here only the platform decides.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    EXPECT_TRUE(AdsInterop::AllowAdditionalAd());
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // With nothing supported, the request for Small is cut to none, and even Android allows no
    // additional ad.
    AdsInterop::SetSupportedAds(AdTypeFlags::None);
    AdsInterop::SetEnabledAds(AdTypeFlags::Small);
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
}

} // namespace
