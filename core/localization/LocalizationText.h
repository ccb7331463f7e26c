#pragma once
// LocalizationText: one language's text table, its records in file order. TryParse reads the
// JSON, XML and CSV forms (TextFormat); Item looks a key up. A table that holds no record is not
// a table: parsing it fails, so that a server's error object or an empty file never becomes the
// current table or the cache.
#include "core/localization/Language.h"
#include "core/localization/LocalTextData.h"
#include "core/localization/TextFormat.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QEV::Localization {

class LocalizationText {
public:
    // The answer for a missing key.
    static constexpr const char* empty = "####";

    // The text of the first record with exactly this key; else defVal when it is not empty,
    // else "####" with an error.
    std::string Item(std::string_view key, std::string_view defVal) const;

    // Reads content in the format; lang_key names the CSV column. A failure (malformed or
    // truncated content, no records, a CSV without that column, format none) is logged and
    // answers false with no result. loaded_lang is left to the caller.
    static bool TryParse(std::string_view content, TextFormat format, std::shared_ptr<LocalizationText>& result,
        std::string_view lang_key);

    Languages::Language loaded_lang { Languages::None };
    std::vector<LocalTextData> data;
};

} // namespace QEV::Localization
