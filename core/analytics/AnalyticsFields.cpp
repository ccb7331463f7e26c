/*
 * Turns a field value into text, formatting each number in its own type.
 */
#include "core/analytics/AnalyticsFields.h"

#include <charconv>

namespace QEV {

namespace {

template <class Number>
std::string NumberText(Number number)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    // to_chars writes no terminating zero, so the length comes from result.ptr.
    return std::string(buffer, result.ptr);
}

} // namespace

std::string AnalyticsFields::ToText(const AnalyticsValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* integer = std::get_if<int32_t>(&value))
        return std::to_string(*integer);
    // Widened to double first, 0.1f would print as 0.10000000149011612 instead of 0.1.
    if (const auto* single = std::get_if<float>(&value))
        return NumberText(*single);
    return NumberText(std::get<double>(value));
}

} // namespace QEV
