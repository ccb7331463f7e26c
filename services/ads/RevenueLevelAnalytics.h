#pragma once
// RevenueLevelAnalytics: one-time analytics events when the player's ad revenue (iOS) or
// impression depth (elsewhere) passes a level that the remote configuration sets under
// "QEVAds" + GetRevenueLevelKey() + "Level" (a dictionary of level name to threshold). Each
// impression sends at most one level, the highest passed one not yet sent, and only once per
// installation (the stored integer "qevAdsAnalytic" + name); that level then leaves the list, so
// later impressions send the lower ones. Lives for the process (Engine::Reset forgets the list,
// not the stored flags). Main thread only.
#include "platform/ads/AdTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace QEV::ADS {

class RevenueLevelAnalytics {
public:
    using Threshold = std::variant<int64_t, double>;
    using Level = std::pair<std::string, Threshold>;

    static constexpr const char* storedFlagPrefix = "qevAdsAnalytic";

    RevenueLevelAnalytics() = delete;

    // Reads the levels once the remote configuration is ready.
    static void Init();
    // The levels not yet passed in this process, highest threshold first; none until the remote
    // configuration delivered them.
    static const std::optional<std::vector<Level>>& config();
    static void Collect(const Ads::ImpressionData& impression);
    // "Revenue" on iOS, "Depth" elsewhere.
    static std::string GetRevenueLevelKey();
    // Replaces the levels with the numeric entries of the remote dictionary; a missing key keeps
    // the list as it is.
    static void OnRemoteConfigUpdated();
    // Orders by threshold, highest first: true when left stands before right.
    static bool CompareOrderInDictionaryByValue(const Level& left, const Level& right);

    // Forgets the levels (the services reset handler calls it).
    static void Reset();
};

} // namespace QEV::ADS
