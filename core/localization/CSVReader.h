#pragma once
// CSVReader: the older comma-separated text tables. Lines end with CR LF, LF CR, LF or CR; the
// first line names the columns; fields are split at commas outside double quotes. Each field
// loses its surrounding quotes and every backslash, and is read as an int, else a float, else
// kept as text; the text is kept beside the number, so that "007" stays "007" for a table.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace QEV::Localization {

class CSVReader {
public:
    struct Value {
        std::variant<int, float, std::string> value;
        // The field as text (quotes and backslashes removed).
        std::string text;
    };
    using Row = std::map<std::string, Value, std::less<>>;

    // No rows for one line or less; a line with no field or an empty first field is skipped.
    static std::vector<Row> Read(std::string_view data);

    static std::vector<std::string_view> SplitLines(std::string_view data);
    static std::vector<std::string_view> SplitFields(std::string_view line);
    // The line has a double quote that is never closed (a damaged or cut-off line).
    static bool HasOpenQuote(std::string_view line);
};

} // namespace QEV::Localization
