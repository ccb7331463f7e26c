#pragma once
// The fields of an analytics event: keys with text, integer, float or other (double) values, in
// the order added. A key stands once: setting it again replaces its value in place.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace QEV {

using AnalyticsValue = std::variant<std::string, int32_t, float, double>;

class AnalyticsFields {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsFields() = default;
    AnalyticsFields(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            Set(entry.first, entry.second);
    }

    void Set(std::string key, AnalyticsValue value)
    {
        for (Entry& entry : _entries) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        _entries.emplace_back(std::move(key), std::move(value));
    }
    // The value of the key, or null.
    const AnalyticsValue* Find(std::string_view key) const
    {
        for (const Entry& entry : _entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // The value's text form: text as it is, numbers in the shortest form that reads back.
    static std::string ToText(const AnalyticsValue& value);

private:
    std::vector<Entry> _entries;
};

} // namespace QEV
