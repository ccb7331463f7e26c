#pragma once
// The format of the language text tables. The two JSON values are read alike, and so are the
// two XML values; Obsolete is the CSV form.
#include <cstdint>

#include "core/utility/EnumNames.h"

namespace QEV {

enum class TextFormat : uint8_t {
    none = 0,
    JsonSingleRoot = 1,
    XmlSingleRoot = 2,
    Obsolete = 3,
    JsonSeveralRoot = 4,
    XmlSeveralRoot = 5,
};

template <>
struct EnumValues<TextFormat> {
    static constexpr EnumEntry<TextFormat> values[] {
        { TextFormat::none, "none" },
        { TextFormat::JsonSingleRoot, "JsonSingleRoot" },
        { TextFormat::XmlSingleRoot, "XmlSingleRoot" },
        { TextFormat::Obsolete, "Obsolete" },
        { TextFormat::JsonSeveralRoot, "JsonSeveralRoot" },
        { TextFormat::XmlSeveralRoot, "XmlSeveralRoot" },
    };
};

} // namespace QEV
