#pragma once
// A process-wide table of named in-memory values of any type (never written to storage). Reads
// are type-exact: a value stored as int is not found by a read as float or text. The table is
// made on first use, dropped when its last entry is removed, and made again by the next SetVar.
// Main thread only.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace QEV {

class BufferManager {
public:
    // Stores the value under the key, replacing an older one. Texts (string literals, char
    // pointers, string views) are stored as std::string.
    template <class T>
    static void SetVar(const std::string& key, T&& value)
    {
        using Value = std::decay_t<T>;
        if constexpr (std::is_array_v<std::remove_reference_t<T>> && std::is_same_v<Value, const char*>)
            Store(key, std::any(std::string(value)));
        else if constexpr (std::is_same_v<Value, const char*> || std::is_same_v<Value, char*>)
            Store(key, std::any(value ? std::string(value) : std::string()));
        else if constexpr (std::is_same_v<Value, std::string_view>)
            Store(key, std::any(std::string(value)));
        else
            Store(key, std::any(std::forward<T>(value)));
    }

    // The value stored under the key when it is exactly of type T; else the default.
    template <class T>
    static T GetVar(const std::string& key, T defaultValue)
    {
        const std::any* stored = Find(key);
        if (stored == nullptr)
            return defaultValue;
        const T* value = std::any_cast<T>(stored);
        return value ? *value : defaultValue;
    }
    // The same with T's empty value as the default.
    template <class T>
    static T GetVar(const std::string& key)
    {
        return GetVar<T>(key, T {});
    }

    // Removes the entry; the table is dropped when it becomes empty.
    static void RemoveVar(const std::string& key);

    // True while the table exists.
    static bool HasBuffer();

    // Forgets every entry (Engine::Reset calls it).
    static void Clear();

private:
    using Table = std::unordered_map<std::string, std::any>;

    static void Store(const std::string& key, std::any value);
    static const std::any* Find(const std::string& key);
    static std::unique_ptr<Table>& buffer();
};

} // namespace QEV
