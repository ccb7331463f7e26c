#pragma once
// Names of enumeration values. An enumeration takes part by specialising EnumValues<E> with its
// declared values in declaration order:
//
//     template <> struct QEV::EnumValues<Color> {
//         static constexpr EnumEntry<Color> values[] { { Color::Red, "Red" }, { Color::Blue, "Blue" } };
//     };
//
// EnumNames answers names, parses names, and lists the declared values. Everything is constexpr
// data, so there is nothing to initialise or destroy.
#include <concepts>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/TextCompare.h"

namespace QEV {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Specialised per enumeration; the primary template has no values.
template <class E>
struct EnumValues;

// An enumeration with a declared value list.
template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires {
    { std::size(EnumValues<E>::values) } -> std::convertible_to<std::size_t>;
};

class EnumNames {
public:
    // Number of declared values.
    template <DeclaredEnum E>
    static constexpr std::size_t Count() { return std::size(EnumValues<E>::values); }

    // The declared value at a position in declaration order (position < Count).
    template <DeclaredEnum E>
    static constexpr E ValueAt(std::size_t position) { return EnumValues<E>::values[position].value; }

    // The declared name of the value; empty when the value is not declared.
    template <DeclaredEnum E>
    static constexpr std::string_view Name(E value)
    {
        for (const auto& entry : EnumValues<E>::values) {
            if (entry.value == value)
                return entry.name;
        }
        return {};
    }

    // The declared name, or the value's number in decimal when it has none.
    template <DeclaredEnum E>
    static std::string ToString(E value)
    {
        std::string_view name = Name(value);
        if (!name.empty())
            return std::string(name);
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
    }

    // The value whose declared name equals the text, ignoring ASCII case. False when none does.
    template <DeclaredEnum E>
    static bool TryParse(std::string_view text, E& out)
    {
        for (const auto& entry : EnumValues<E>::values) {
            if (Engine::EqualsIgnoringCase(entry.name, text)) {
                out = entry.value;
                return true;
            }
        }
        return false;
    }
};

} // namespace QEV
