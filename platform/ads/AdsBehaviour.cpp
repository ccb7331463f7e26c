/*
 * Converts behaviour modes to and from text by scanning one shared table, so both directions stay
 * in step.
 */
#include "platform/ads/AdsBehaviour.h"

#include <array>
#include <utility>

namespace Ads {

namespace {

constexpr std::array<std::pair<std::string_view, AdsBehaviour>, 4> kNames { {
    { "fill", AdsBehaviour::Fill },
    { "fail", AdsBehaviour::Fail },
    { "none", AdsBehaviour::None },
    { "stuck", AdsBehaviour::Stuck },
} };

} // namespace

// The comparison is case-sensitive and untrimmed: "Fill" gives null.
std::optional<AdsBehaviour> ParseAdsBehaviour(std::string_view name)
{
    for (const auto& [text, behaviour] : kNames) {
        if (text == name)
            return behaviour;
    }
    return std::nullopt;
}

std::string_view AdsBehaviourName(AdsBehaviour behaviour)
{
    for (const auto& [text, value] : kNames) {
        if (value == behaviour)
            return text;
    }
    // Reached when a value has no table row, such as a newly added mode.
    return "fill";
}

} // namespace Ads
