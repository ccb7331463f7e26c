/*
 * Turns the content of a language table into key and text records and finds texts in them.
 * TryParse picks one of three readers by format; a reader either returns its records or throws,
 * and one catch block turns the exception into a log line and the answer false. The result is
 * assigned only after the records are complete, so the caller gets a whole table or null. Item
 * then scans those records in order.
 */
#include "core/localization/LocalizationText.h"

#include "core/localization/CSVReader.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/utility/Utils.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <stdexcept>

namespace QEV::Localization {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

namespace {

// Why a text table could not be read.
class TextTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Only the ends are cut, blanks inside stay: "  a b\t" gives "a b".
std::string TrimmedText(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(blanks);
    // An empty or all-blank text has no first character to keep; without this return, substr would
    // throw on npos.
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(blanks);
    // last is the index of the final kept character, hence the + 1: for " ab " first is 1, last is
    // 2 and the length is 2.
    return std::string(text.substr(first, last - first + 1));
}

// { "data": [ { "key": ..., "text": ... }, ... ] }; other members are ignored.
std::vector<LocalTextData> ReadJson(std::string_view content)
{
    // Malformed or truncated content makes parse throw, which ends in TryParse's catch block.
    nlohmann::json document = nlohmann::json::parse(content);
    if (!document.is_object())
        throw TextTableError("the JSON text table is not an object");
    std::vector<LocalTextData> records;
    auto data = document.find("data");
    // A missing "data" is not an error here: the empty list is refused later by TryParse.
    if (data == document.end())
        return records;
    if (!data->is_array())
        throw TextTableError("the JSON text table's \"data\" is not an array");
    for (const nlohmann::json& item : *data) {
        if (!item.is_object())
            throw TextTableError("a record of the JSON text table is not an object");
        LocalTextData record;
        // The type is tested before get, which would throw on a number or null and so lose the
        // whole table. A record without a usable key or text is still added, with that field left
        // as it was constructed.
        if (auto key = item.find("key"); key != item.end() && key->is_string())
            record.key = key->get<std::string>();
        if (auto text = item.find("text"); text != item.end() && text->is_string())
            record.text = text->get<std::string>();
        records.push_back(std::move(record));
    }
    return records;
}

// <LocalizationText><data><String key="..." text="..."/>...</data></LocalizationText>. pugixml
// reads no document type declaration and resolves no entity but the predefined ones and
// numeric references, so a downloaded table cannot reach files or expand entities.
std::vector<LocalTextData> ReadXml(std::string_view content)
{
    pugi::xml_document document;
    // The explicit size matters because a string_view need not end in a zero byte.
    pugi::xml_parse_result parsed = document.load_buffer(content.data(), content.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        throw TextTableError(std::string("XML: ") + parsed.description() + " at offset " + std::to_string(parsed.offset));
    pugi::xml_node root = document.child("LocalizationText");
    if (!root)
        throw TextTableError("the XML text table has no root element LocalizationText");
    std::vector<LocalTextData> records;
    // pugixml answers a missing node with a null node that has no children, so a root without
    // "data" gives no records. A missing attribute likewise reads as an empty string.
    for (pugi::xml_node item : root.child("data").children("String"))
        records.push_back({ item.attribute("key").as_string(), item.attribute("text").as_string() });
    return records;
}

// Keys in the "Keys" column, texts in the language's column, both trimmed.
std::vector<LocalTextData> ReadCsv(std::string_view content, std::string_view lang_key)
{
    std::vector<std::string_view> lines = CSVReader::SplitLines(content);
    // Open quotes are looked for before the rows are read, so one such line refuses the whole
    // table. Lines are counted from 1 in the message.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (CSVReader::HasOpenQuote(lines[i]))
            throw TextTableError("CSV line " + std::to_string(i + 1) + " has a quote that is never closed");
    }
    std::vector<CSVReader::Row> rows = CSVReader::Read(content);
    if (rows.empty())
        throw TextTableError("the CSV text table has no rows");
    // Only the first row is asked for the language's column. A later row without it still gives a
    // record, with no text assigned.
    if (rows.front().find(lang_key) == rows.front().end())
        throw TextTableError("the CSV text table has no column " + std::string(lang_key));
    std::vector<LocalTextData> records;
    for (const CSVReader::Row& row : rows) {
        LocalTextData record;
        if (auto key = row.find("Keys"); key != row.end())
            record.key = TrimmedText(key->second.text);
        if (auto text = row.find(lang_key); text != row.end())
            record.text = TrimmedText(text->second.text);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace

// A linear search, so the cost grows with the table. With duplicate keys the earliest record wins,
// and a record found with an empty text returns that empty text, not defVal.
std::string LocalizationText::Item(std::string_view key, std::string_view defVal) const
{
    for (const LocalTextData& record : data) {
        if (record.key == key)
            return record.text;
    }
    if (!defVal.empty())
        return std::string(defVal);
    QEVDebugExtensions::Error(QEVDebug::Localization, "Text with key '" + std::string(key) + "'  does not exist .");
    return empty;
}

// The old result is dropped before anything is read, so a failed call also leaves the caller's
// pointer null.
bool LocalizationText::TryParse(std::string_view content, TextFormat format, std::shared_ptr<LocalizationText>& result,
    std::string_view lang_key)
{
    result.reset();
    try {
        std::vector<LocalTextData> records;
        switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot:
            records = ReadJson(content);
            break;
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot:
            records = ReadXml(content);
            break;
        case TextFormat::Obsolete:
            records = ReadCsv(content, lang_key);
            break;
        default:
            return false;
        }
        // Thrown inside the try block so that an empty table is logged and refused by the same
        // path as a malformed one.
        if (records.empty())
            throw TextTableError("the text table holds no records");
        auto table = std::make_shared<LocalizationText>();
        table->data = std::move(records);
        result = std::move(table);
        return true;
    } catch (...) {
        // The readers and the libraries throw different types, so everything is caught here. The
        // call takes no exception argument and must stay inside the catch block, where the
        // exception is still current.
        Utils::LogCurrentException("LocalizationText: could not read the " + EnumNames::ToString(format) + " text table:");
        return false;
    }
}

} // namespace QEV::Localization
