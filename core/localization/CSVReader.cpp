/*
 * Parses a whole table in memory: text into lines, lines into fields, fields into typed values
 * keyed by column name. The split functions return views into the caller's text, which must
 * outlive them, while Read copies what it keeps. Lines are cut before quotes are considered, so a
 * quoted field cannot span lines.
 */
#include "core/localization/CSVReader.h"

#include <algorithm>
#include <charconv>

namespace QEV::Localization {

namespace {

// Strips all quotes at both ends, not just one pair; quotes further inside stay.
std::string CleanField(std::string_view field)
{
    while (!field.empty() && field.front() == '"')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == '"')
        field.remove_suffix(1);
    std::string text;
    text.reserve(field.size());
    for (char c : field) {
        if (c != '\\')
            text.push_back(c);
    }
    return text;
}

// The number must fill the whole text: "12px", "+5" and " 5" fail. As a float, "nan" and "inf" are
// accepted too.
template <class T>
bool ParsesWhole(const std::string& text, T& out)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && rest == end;
}

} // namespace

std::vector<std::string_view> CSVReader::SplitLines(std::string_view data)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < data.size()) {
        char c = data[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(data.substr(start, i - start));
        // CR LF and LF CR end one line.
        if (i + 1 < data.size() && (data[i + 1] == '\r' || data[i + 1] == '\n') && data[i + 1] != c)
            ++i;
        ++i;
        start = i;
    }
    // A line break at the very end adds no empty last line.
    if (start < data.size())
        lines.push_back(data.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    if (line.empty())
        return fields;
    bool quoted = false;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        // A doubled quote flips the state twice and so changes nothing. The quotes remain in the
        // field for CleanField to strip.
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ',' && !quoted) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest after the last comma is always a field, so "a," gives "a" and an empty one.
    fields.push_back(line.substr(start));
    return fields;
}

bool CSVReader::HasOpenQuote(std::string_view line)
{
    return std::count(line.begin(), line.end(), '"') % 2 != 0;
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data)
{
    std::vector<Row> rows;
    std::vector<std::string_view> lines = SplitLines(data);
    if (lines.size() <= 1)
        return rows;
    std::vector<std::string> names;
    for (std::string_view name : SplitFields(lines[0]))
        names.emplace_back(name);
    for (size_t l = 1; l < lines.size(); ++l) {
        std::vector<std::string_view> fields = SplitFields(lines[l]);
        // Tested before cleaning, so a first field of just "" does not skip the line.
        if (fields.empty() || fields[0].empty())
            continue;
        Row row;
        // Surplus fields are dropped, and columns the line does not reach get no key in the row.
        for (size_t c = 0; c < names.size() && c < fields.size(); ++c) {
            Value value;
            value.text = CleanField(fields[c]);
            int whole = 0;
            float real = 0.0f;
            // Int comes first because the float parse would accept "12" too; "3000000000"
            // overflows int and becomes a float.
            if (ParsesWhole(value.text, whole))
                value.value = whole;
            else if (ParsesWhole(value.text, real))
                value.value = real;
            else
                value.value = value.text;
            row[names[c]] = std::move(value);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace QEV::Localization
