#pragma once
// The framework's fixed constants and the store-link builders: version numbers, the running
// app's store alias, market pages, referral links and the promotion-icon cache folder.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Application.h"

namespace QEV {

class ConstSettings {
public:
    static constexpr std::string_view version { "7.9.6" };
    static constexpr std::string_view cacheIconsFolder { "QEVPromo" };

    // All decimal digits of the text joined in order, read as an unsigned 32-bit number
    // ("1.2.3" gives 123); 1 for an empty text, a text without digits, or a number too large.
    // Different versions can give the same number ("1.2.34" and "1.23.4"), and the numbers do
    // not follow version order: use them as names, never compare them.
    static uint32_t GetVersionNumber(std::string_view versionText);
    // The same for the application's version.
    static uint32_t GetVersionNumber();

    // What the running app's store record says about it. The store-record code installs the
    // provider; without one (or when it answers nothing) iOS has no alias.
    struct StoreRecordIds {
        std::string bundleId;
        std::string trackId;
    };
    using StoreRecordProvider = std::function<std::optional<StoreRecordIds>()>;
    static void SetStoreRecordProvider(StoreRecordProvider provider);

    // The application identifier on every platform but iOS. On iOS the numeric store id of the
    // current store record when the record exists, names this application and has a store id;
    // otherwise empty text.
    static std::string GetApplicationAlias(Engine::RuntimePlatform platform);
    static std::string GetApplicationAlias();

    // The store page of the alias for the running platform: empty on desktop, the iOS app page
    // on iOS, "market://details?id=<alias>" elsewhere. An alias shorter than 2 characters logs
    // an error and gives empty text.
    static std::string GetMarketURL(std::string_view alias);

    // The store page with referral values: a dynamic link on iOS, a referrer parameter on
    // Android, the plain store page elsewhere; the store page alone when there is no source.
    // The values are percent-encoded (twice inside the Android referrer).
    static std::string GetUTMLink(std::string_view alias, std::string_view utm_source, std::string_view utm_medium,
        std::string_view utm_campaign, std::string_view bundle_name);

    // The running app's own store link with source "OpenSelf" and medium "qev_referral".
    static std::string GetApplicationMarketURL();

    // "<persistent>/QEVPromo/<alias up to its first '/'>.png", the folder created when missing.
    // Null for an empty alias, and when the folder cannot be created (logged with the prefix
    // "Create storage icon").
    static std::optional<std::string> GetStorageIconPath(std::string_view alias);

    // The iOS store's app page of a numeric store id.
    static std::string GetIOSAppPageURL(std::string_view storeId);
    // The dynamic-link service's address for a numeric store id, without a path.
    static std::string GetDynamicLinkAddress(std::string_view storeId);
};

} // namespace QEV
