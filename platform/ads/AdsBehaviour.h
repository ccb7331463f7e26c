#pragma once
// How the ads stand-in fills requests when no test scripts it otherwise:
// - Fill: every format is ready; a full-screen ad is displayed for a short real-time span
//   (AdsSdk::FullscreenSpan) and then closes itself, a rewarded ad after paying its reward.
// - Fail: formats report ready, but every show fails (failed-to-show, the banner's failed
//   event) and every load reports a failure.
// - None: nothing is ever ready and nothing is ever raised.
// - Stuck: as Fill, but a shown full-screen ad never reports its close.
#include <optional>
#include <string_view>

namespace Ads {

enum class AdsBehaviour {
    Fill,
    Fail,
    None,
    Stuck,
};

// "fill", "fail", "none", "stuck" (exactly these); null for any other text.
std::optional<AdsBehaviour> ParseAdsBehaviour(std::string_view name);
std::string_view AdsBehaviourName(AdsBehaviour behaviour);

} // namespace Ads
