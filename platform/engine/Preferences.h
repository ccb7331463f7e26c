#pragma once
// Stored preferences: typed values (integer, float, text) under text keys, kept in one file
// "preferences.json" in the persistent folder.
// - A save writes a new temporary file beside it ("preferences.json.tmp-<pid>-<n>", created
//   exclusively and without following links, so whatever sits at a name is skipped), flushes it to
//   disk, renames it over the file and flushes the folder: the file is always the old or the new
//   one, never half of either, and a hard link to the old file keeps the old bytes.
// - Saves and loads hold an exclusive lock on "preferences.lock" in the folder, so two processes
//   on one folder take turns; one that waits longer than a few seconds gives up with an error.
//   The last save wins: two processes that change values at once do not merge them.
// - A damaged file is moved aside (its name gets ".damaged-" and a UTC time stamp), reported as an
//   error with the reason, and the game starts with empty preferences. A file that cannot be moved
//   aside is kept and never saved over.
// The file is {"format": 1, "values": {key: {"type": "int"|"float"|"string", "value": ...}}};
// the values sit in their own object so that no key can collide with "format". A float that is
// not finite, and a key or text that is not UTF-8, cannot be stored in JSON and are refused with a
// warning. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Preferences {
public:
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // A key stored with another type answers the default.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file when anything changed since the last save; true when the file holds the
    // current values afterwards.
    static bool Save();
    // How many times the file was written since the last Load (tests count saves).
    static int SaveCount();

    // Reads the file of the current persistent folder, replacing what is in memory.
    static void Load();
    // The file's full path.
    static std::string FilePath();
    // Empty memory, no file read (tests).
    static void Reset();
};

} // namespace Engine
