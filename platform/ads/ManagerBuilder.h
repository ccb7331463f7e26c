#pragma once
// Builds a main manager of the ads mediation stand-in from the build settings (AdsSdk::Settings):
// the allowed formats and the banner size are read from there; the caller sets the enabled ad
// types and mediation extras, and may clear the banner size (0: the SDK makes no banner of its
// own). Initialise throws NotSupportedError or std::runtime_error when a test scripts a build
// failure (AdsSdk::ScriptBuildFailure); otherwise the new manager is kept by AdsSdk and queues
// its load results, and an info line says that it started. Main thread only.
#include "platform/ads/AdTypes.h"
#include "platform/ads/MediationManager.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Ads {

class NotSupportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ManagerBuilder {
public:
    // Mediation extras that the SDK passes to its social-network ad partner: the data-processing
    // options and whether the advertiser may track ("1") or not ("0").
    static constexpr const char* DataProcessingOptionsExtra = "social_partner_data_processing_options";
    static constexpr const char* AdvertiserTrackingExtra = "social_partner_advertiser_tracking";

    // A builder over the current build settings.
    static ManagerBuilder FromBuildSettings();

    AdFormats AllowedFormats() const { return _allowed; }
    BannerSize GetBannerSize() const { return _bannerSize; }
    void SetBannerSize(BannerSize size) { _bannerSize = size; }
    // Each value a set of formats; the manager enables their union within the allowed formats.
    void SetEnabledTypes(std::vector<AdFormats> types) { _enabledTypes = std::move(types); }
    void AddMediationExtra(std::string key, std::string value);

    std::shared_ptr<MediationManager> Initialise();

private:
    AdFormats _allowed { AdFormats::All };
    BannerSize _bannerSize { BannerSize::Unset };
    bool _testAdMode { false };
    std::vector<AdFormats> _enabledTypes;
    MediationExtras _extras;
};

} // namespace Ads
