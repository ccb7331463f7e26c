#pragma once
// The ads manager tests' fixture: the next-frame agent, the ADS channel on, an Android device,
// and a recorder of the manager's events in order.
#include "core/ads/AdsInterop.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/NextFrameCall.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/MediationManager.h"
#include "services/ads/AdsManager.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace ServicesTest {

using QEV::AdsManager;
using QEV::ADS::AdKind;
using QEV::ADS::Core::AdsInterop;
using Strings = std::vector<std::string>;

class AdsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The SDK's own pacing between interstitials has its tests in the stand-in's suite.
        Ads::AdsSettings::SetInterstitialInterval(0.0f);
        QEV::NextFrameCall::EnsureAgent();
        QEV::Utility::QEVDebugExtensions::SetEnabled(QEV::Utility::QEVDebug::ADS, true);
        Record();
    }

    // Builds the SDK's manager and delivers its load results.
    Ads::MediationManager& BuildManager()
    {
        AdsManager::CreateManager();
        Tick();
        return *AdsManager::current();
    }

    // Every full-screen event of the manager, by name, in the order raised.
    void Record()
    {
        AdsManager::OnInterstitialShown() += [this] { events.push_back("interstitial shown"); };
        AdsManager::OnInterstitialClosed() += [this] { events.push_back("interstitial closed"); };
        AdsManager::OnRewardedShown() += [this] { events.push_back("rewarded shown"); };
        AdsManager::OnRewardedComplete() += [this] { events.push_back("rewarded complete"); };
        AdsManager::OnRewardedClosed() += [this] { events.push_back("rewarded closed"); };
    }
    size_t CountOf(const std::string& event) const
    {
        size_t count = 0;
        for (const std::string& e : events)
            count += e == event ? 1 : 0;
        return count;
    }

    Strings events;
};

} // namespace ServicesTest
