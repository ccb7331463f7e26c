#pragma once
// One record of a text table: a key and its text.
#include <string>

namespace QEV::Localization {

struct LocalTextData {
    std::string key;
    std::string text;

    bool operator==(const LocalTextData&) const = default;
};

} // namespace QEV::Localization
