/*
 * Derives version numbers, store aliases, store links and icon paths from the running application
 * and the settings record. The link builders stack: GetApplicationMarketURL finds the alias and
 * calls GetUTMLink, which starts from GetMarketURL and adds referral values in the form the
 * platform expects. Failures come back as empty text or null rather than as exceptions, so callers
 * must check the result. On iOS the alias depends on a provider that has to be installed first.
 */
#include "core/services/ConstSettings.h"

#include <charconv>
#include <filesystem>

#include "core/services/QEVSettings.h"
#include "core/utility/Utils.h"
#include "platform/engine/Log.h"

namespace QEV {

namespace {

ConstSettings::StoreRecordProvider& StoreRecord()
{
    // A function-local static is built on first use, so a provider can be installed even during
    // static initialisation of another source file.
    static ConstSettings::StoreRecordProvider provider;
    return provider;
}

// Keeps the unreserved characters of an address and writes every other byte as %XX.
std::string PercentEncode(std::string_view value)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned char, because a negative char would give a wrong index after the shift
    // below. A space, byte 0x20, becomes "%20".
    for (unsigned char c : value) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

// The Android referrer is one percent-encoded parameter holding "utm_source=...&...", so each
// value is encoded for the inner query and then again for the outer one.
std::string ReferrerValue(std::string_view value)
{
    // "a b" becomes "a%20b" and then "a%2520b"; the outer decoding gives back "a%20b", which the
    // inner query decodes to "a b".
    return PercentEncode(PercentEncode(value));
}

} // namespace

uint32_t ConstSettings::GetVersionNumber(std::string_view versionText)
{
    std::string digits;
    for (char c : versionText) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    uint32_t number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars reports overflow through error, so "4294967296" gives 1. Leading zeros are
    // accepted: "0.9" is read as "09" and gives 9.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return 1;
    return number;
}

uint32_t ConstSettings::GetVersionNumber()
{
    return GetVersionNumber(Engine::Application::Version());
}

void ConstSettings::SetStoreRecordProvider(StoreRecordProvider provider)
{
    // Replaces any earlier provider; an empty function removes it, and iOS then has no alias.
    StoreRecord() = std::move(provider);
}

std::string ConstSettings::GetApplicationAlias(Engine::RuntimePlatform platform)
{
    std::string identifier = Utils::GetApplicationBundle(platform);
    if (platform != Engine::RuntimePlatform::IOS)
        return identifier;
    // Calling an empty std::function would throw, so a missing provider is answered here.
    if (!StoreRecord())
        return {};
    auto record = StoreRecord()();
    // The bundle id must match, or the record of another application would supply its store id.
    if (record && record->bundleId == identifier && !record->trackId.empty())
        return record->trackId;
    return {};
}

std::string ConstSettings::GetApplicationAlias()
{
    return GetApplicationAlias(Engine::Application::Platform());
}

std::string ConstSettings::GetIOSAppPageURL(std::string_view storeId)
{
    return "https://" + QEVSettings::settings().ios_store_host + "/us/app/id" + std::string(storeId);
}

std::string ConstSettings::GetDynamicLinkAddress(std::string_view storeId)
{
    std::string host = QEVSettings::settings().dynamic_link_host;
    static constexpr std::string_view placeholder { "{alias}" };
    // Replaces the first placeholder only; a host without one is used unchanged. With id 123,
    // "{alias}.example" becomes "123.example".
    if (auto at = host.find(placeholder); at != std::string::npos)
        host.replace(at, placeholder.size(), storeId);
    return "https://" + host;
}

std::string ConstSettings::GetMarketURL(std::string_view alias)
{
    // Also catches the empty alias that iOS gives when no store record matches.
    if (alias.size() < 2) {
        Engine::Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    switch (Engine::Application::Platform()) {
    case Engine::RuntimePlatform::Desktop:
        return {};
    case Engine::RuntimePlatform::IOS:
        return GetIOSAppPageURL(alias);
    case Engine::RuntimePlatform::Android:
    case Engine::RuntimePlatform::Editor:
        break;
    }
    return "market://details?id=" + std::string(alias);
}

std::string ConstSettings::GetUTMLink(std::string_view alias, std::string_view utm_source,
    std::string_view utm_medium, std::string_view utm_campaign, std::string_view bundle_name)
{
    std::string market = GetMarketURL(alias);
    // Market is empty for a short alias and on desktop, so neither gets referral values attached
    // to an empty address.
    if (market.empty() || utm_source.empty())
        return market;

    switch (Engine::Application::Platform()) {
    case Engine::RuntimePlatform::IOS: {
        std::string link = GetDynamicLinkAddress(alias) + "/?link=" + GetIOSAppPageURL(alias);
        // The bundle id and the store id are added together or not at all; the alias serves as the
        // numeric id here.
        if (!bundle_name.empty())
            link += "&ibi=" + PercentEncode(bundle_name) + "&isi=" + std::string(alias);
        link += "&utm_source=" + PercentEncode(utm_source);
        if (!utm_medium.empty())
            link += "&utm_medium=" + PercentEncode(utm_medium);
        if (!utm_campaign.empty())
            link += "&utm_campaign=" + PercentEncode(utm_campaign);
        return link + "&efr=1";
    }
    case Engine::RuntimePlatform::Android: {
        // The inner "=" and "&" are written as %3D and %26, since a plain "&" would end the
        // referrer parameter and cut off the medium and campaign.
        std::string link = market + "&referrer=utm_source%3D" + ReferrerValue(utm_source);
        if (!utm_medium.empty())
            link += "%26utm_medium%3D" + ReferrerValue(utm_medium);
        if (!utm_campaign.empty())
            link += "%26utm_campaign%3D" + ReferrerValue(utm_campaign);
        return link;
    }
    case Engine::RuntimePlatform::Editor:
    case Engine::RuntimePlatform::Desktop:
        break;
    }
    return market;
}

// On iOS without a usable store record the alias is empty, so this logs the GetMarketURL error and
// returns empty text.
std::string ConstSettings::GetApplicationMarketURL()
{
    // The bundle name is the application identifier: on iOS the alias is the numeric store id,
    // which is not a bundle name; elsewhere the two are the same.
    return GetUTMLink(GetApplicationAlias(), "OpenSelf", "qev_referral", "",
        Utils::GetApplicationBundle(Engine::Application::Platform()));
}

std::optional<std::string> ConstSettings::GetStorageIconPath(std::string_view alias)
{
    if (alias.empty())
        return std::nullopt;
    // Cut at the first '/', the name cannot leave the folder: ".." gives the file "...png".
    std::string_view name = alias.substr(0, alias.find('/'));
    std::string folder = Engine::Application::PersistentDataPath() + "/" + std::string(cacheIconsFolder) + "/";
    try {
        // Succeeds without change when the folder already exists, so it can run on every call;
        // real failures throw and end in null.
        std::filesystem::create_directories(folder);
    } catch (...) {
        Utils::LogCurrentException("Create storage icon");
        return std::nullopt;
    }
    // "a/b" gives "a.png"; an alias that begins with '/' leaves an empty name and gives ".png".
    return folder + std::string(name) + ".png";
}

} // namespace QEV
