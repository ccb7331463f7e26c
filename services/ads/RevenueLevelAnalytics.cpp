/*
 * Reports revenue or depth levels as impressions come in. Init asks the remote configuration to
 * call OnRemoteConfigUpdated, which fills one static list sorted from the highest threshold down;
 * Collect then takes levels out of it. Until the list has been delivered, Collect does nothing.
 */
#include "services/ads/RevenueLevelAnalytics.h"

#include "core/analytics/AnalyticsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "services/ServicesReset.h"
#include "services/remote/RemoteConfig.h"

#include <algorithm>

namespace QEV::ADS {

namespace {

// An unset optional means nothing was delivered; an empty vector means no level is left.
std::optional<std::vector<RevenueLevelAnalytics::Level>>& Levels()
{
    static std::optional<std::vector<RevenueLevelAnalytics::Level>> levels;
    return levels;
}

double AsDouble(const RevenueLevelAnalytics::Threshold& threshold)
{
    return std::visit([](auto value) { return static_cast<double>(value); }, threshold);
}

bool IsIOS() { return Engine::Application::Platform() == Engine::RuntimePlatform::IOS; }

} // namespace

void RevenueLevelAnalytics::Init()
{
    RegisterServicesResetHandler();
    Services::RemoteConfig::Update(Services::RemoteConfig::Callback(&RevenueLevelAnalytics::OnRemoteConfigUpdated));
}

const std::optional<std::vector<RevenueLevelAnalytics::Level>>& RevenueLevelAnalytics::config() { return Levels(); }

std::string RevenueLevelAnalytics::GetRevenueLevelKey() { return IsIOS() ? "Revenue" : "Depth"; }

void RevenueLevelAnalytics::OnRemoteConfigUpdated()
{
    // Gives "QEVAdsRevenueLevel" on iOS and "QEVAdsDepthLevel" elsewhere.
    const std::string key = "QEVAds" + GetRevenueLevelKey() + "Level";
    std::optional<Services::RemoteConfig::Dictionary> dictionary = Services::RemoteConfig::GetDictionary(key, std::nullopt, false);
    if (!dictionary || !dictionary->is_object())
        return;
    std::vector<Level> levels;
    for (const auto& [name, value] : dictionary->items()) {
        // Tested first because is_number_integer is also true for unsigned numbers. Entries that
        // are not numbers are dropped.
        if (value.is_number_unsigned())
            levels.emplace_back(name, static_cast<int64_t>(value.get<uint64_t>()));
        else if (value.is_number_integer())
            levels.emplace_back(name, value.get<int64_t>());
        else if (value.is_number_float())
            levels.emplace_back(name, value.get<double>());
    }
    // Stable: levels of equal thresholds keep the dictionary's order.
    std::stable_sort(levels.begin(), levels.end(), &CompareOrderInDictionaryByValue);
    RegisterServicesResetHandler();
    // A new delivery can bring back levels that were already used up; the stored flag in Collect
    // stops a second event.
    Levels() = std::move(levels);
}

bool RevenueLevelAnalytics::CompareOrderInDictionaryByValue(const Level& left, const Level& right)
{
    // Must stay a strict comparison: the sort requires that equal thresholds answer false both
    // ways.
    return AsDouble(left.second) > AsDouble(right.second);
}

void RevenueLevelAnalytics::Collect(const Ads::ImpressionData& impression)
{
    auto& levels = Levels();
    if (!levels || levels->empty())
        return;
    const double metric = IsIOS() ? impression.lifetimeRevenue : static_cast<double>(impression.depth);
    // With thresholds 50, 20 and 5 and a metric of 30, this finds 20; the next impression at 30
    // finds 5.
    auto passed = std::find_if(levels->begin(), levels->end(), [metric](const Level& level) { return AsDouble(level.second) <= metric; });
    if (passed == levels->end())
        return;
    // Copied because the erase invalidates the iterator.
    const std::string name = passed->first;
    levels->erase(passed);
    const std::string stored = storedFlagPrefix + name;
    // A level sent in an earlier run has still left the list, and this impression sends nothing.
    if (Engine::Preferences::GetInt(stored) != 0)
        return;
    Engine::Preferences::SetInt(stored, 1);
    // The value is the lifetime revenue even where depth picked the level.
    AnalyticsFields fields { { "value", impression.lifetimeRevenue }, { "currency", std::string("USD") } };
    AnalyticsManager::Log(name, &fields);
}

void RevenueLevelAnalytics::Reset() { Levels().reset(); }

} // namespace QEV::ADS
