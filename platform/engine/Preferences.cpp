#include "platform/engine/Preferences.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <unistd.h>
#include <variant>

namespace Engine {

namespace {

constexpr const char* FileName = "preferences.json";
constexpr int FileFormat = 1;

using Value = std::variant<int32_t, float, std::string>;

struct PreferencesState {
    std::map<std::string, Value, std::less<>> values;
    bool dirty { false };
    int saveCount { 0 };
    // A damaged file that could not be moved aside: saving would overwrite it, so it waits.
    std::string keptDamagedFile;
};

PreferencesState& State()
{
    static PreferencesState state;
    return state;
}

// JSON holds UTF-8 text only: one key or text that is not would make every later save fail. The
// JSON library's own check, so that what passes here is what the file can hold.
bool IsUtf8(std::string_view text)
{
    try {
        (void)nlohmann::json(std::string(text)).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

template <class T>
void Store(std::string_view key, T value)
{
    PreferencesState& state = State();
    auto found = state.values.find(key);
    if (found == state.values.end()) {
        if (!IsUtf8(key)) {
            Log::Warning("Preferences: a key that is not UTF-8 text is ignored");
            return;
        }
        state.values.emplace(std::string(key), Value(std::move(value)));
        state.dirty = true;
        return;
    }
    const T* old = std::get_if<T>(&found->second);
    if (old == nullptr || !(*old == value)) {
        found->second = Value(std::move(value));
        state.dirty = true;
    }
}

template <class T>
const T* Find(std::string_view key)
{
    PreferencesState& state = State();
    auto found = state.values.find(key);
    return found == state.values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string ErrnoText() { return std::strerror(errno); }

nlohmann::json ToJson(const PreferencesState& state)
{
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : state.values) {
        nlohmann::json entry = nlohmann::json::object();
        if (const int32_t* number = std::get_if<int32_t>(&value)) {
            entry["type"] = "int";
            entry["value"] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            entry["type"] = "float";
            entry["value"] = *real;
        } else {
            entry["type"] = "string";
            entry["value"] = std::get<std::string>(value);
        }
        values[key] = std::move(entry);
    }
    return nlohmann::json { { "format", FileFormat }, { "values", std::move(values) } };
}

// The values of a well-formed file; false for anything else, and nothing is taken from it then.
bool FromJson(const nlohmann::json& document, std::map<std::string, Value, std::less<>>& out)
{
    if (!document.is_object()) {
        return false;
    }
    auto format = document.find("format");
    if (format == document.end() || !format->is_number_integer() || format->get<int64_t>() != FileFormat) {
        return false;
    }
    auto values = document.find("values");
    if (values == document.end() || !values->is_object()) {
        return false;
    }
    for (const auto& [key, entry] : values->items()) {
        if (!entry.is_object()) {
            return false;
        }
        auto type = entry.find("type");
        auto value = entry.find("value");
        if (type == entry.end() || value == entry.end() || !type->is_string()) {
            return false;
        }
        const std::string& typeName = type->get_ref<const std::string&>();
        if (typeName == "int") {
            if (!value->is_number_integer()) {
                return false;
            }
            if (value->is_number_unsigned()) {
                uint64_t number = value->get<uint64_t>();
                if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                    return false;
                }
                out.emplace(key, Value(static_cast<int32_t>(number)));
            } else {
                int64_t number = value->get<int64_t>();
                if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
                    return false;
                }
                out.emplace(key, Value(static_cast<int32_t>(number)));
            }
        } else if (typeName == "float") {
            if (!value->is_number()) {
                return false;
            }
            double number = value->get<double>();
            if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
                return false;
            }
            out.emplace(key, Value(static_cast<float>(number)));
        } else if (typeName == "string") {
            if (!value->is_string()) {
                return false;
            }
            out.emplace(key, Value(value->get<std::string>()));
        } else {
            return false;
        }
    }
    return true;
}

// Writes all of the text and makes it durable; false with errno set on any failure.
bool WriteDurably(const std::string& path, const std::string& text)
{
    int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        return false;
    }
    size_t written = 0;
    while (written < text.size()) {
        ssize_t result = ::write(file, text.data() + written, text.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            int saved = errno;
            ::close(file);
            errno = saved;
            return false;
        }
        written += static_cast<size_t>(result);
    }
    if (::fsync(file) != 0) {
        int saved = errno;
        ::close(file);
        errno = saved;
        return false;
    }
    return ::close(file) == 0;
}

void SyncFolder(const std::string& folder)
{
    int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

std::string UtcStamp()
{
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts {};
    ::gmtime_r(&now, &parts);
    char text[32] {};
    std::strftime(text, sizeof(text), "%Y%m%dT%H%M%S", &parts);
    return text;
}

// Moves a damaged file aside under a name that is not taken yet, so an earlier damaged file is
// never replaced.
void MoveAside(const std::string& path)
{
    std::string target = path + ".damaged-" + UtcStamp();
    std::error_code error;
    for (int suffix = 1; std::filesystem::exists(target, error) && suffix < 1000; ++suffix) {
        target = path + ".damaged-" + UtcStamp() + "-" + std::to_string(suffix);
    }
    // A rename over an existing file would replace an older damaged file.
    if (std::filesystem::exists(target, error))
        error = std::make_error_code(std::errc::file_exists);
    else
        std::filesystem::rename(path, target, error);
    if (error) {
        Log::Error("Preferences: damaged file " + path + " could not be moved aside: " + error.message()
            + "; it is kept and nothing is saved over it");
        State().keptDamagedFile = path;
        return;
    }
    Log::Error("Preferences: damaged file moved aside to " + target);
}

} // namespace

void Preferences::SetInt(std::string_view key, int32_t value) { Store(key, value); }

void Preferences::SetFloat(std::string_view key, float value)
{
    // The file is JSON, which cannot hold these; storing one would make the whole file unreadable.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: SetFloat(" + std::string(key) + ") ignores a value that is not finite");
        return;
    }
    Store(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    if (!IsUtf8(value)) {
        Log::Warning("Preferences: SetString(" + std::string(key) + ") ignores text that is not UTF-8");
        return;
    }
    Store(key, std::string(value));
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue)
{
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue)
{
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue)
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key)
{
    PreferencesState& state = State();
    return state.values.find(key) != state.values.end();
}

void Preferences::DeleteKey(std::string_view key)
{
    PreferencesState& state = State();
    auto found = state.values.find(key);
    if (found != state.values.end()) {
        state.values.erase(found);
        state.dirty = true;
    }
}

void Preferences::DeleteAll()
{
    PreferencesState& state = State();
    state.values.clear();
    state.dirty = true;
}

bool Preferences::Save()
{
    PreferencesState& state = State();
    if (!state.dirty) {
        return true;
    }
    std::string path = FilePath();
    if (path == state.keptDamagedFile) {
        Log::Error("Preferences: not saving over the damaged file " + path);
        return false;
    }
    std::string temporary = path + ".tmp";
    std::string text = ToJson(state).dump(2);
    text.push_back('\n');
    if (!WriteDurably(temporary, text)) {
        std::string reason = ErrnoText();
        ::unlink(temporary.c_str());
        Log::Error("Preferences: could not save " + path + ": " + reason);
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string reason = ErrnoText();
        ::unlink(temporary.c_str());
        Log::Error("Preferences: could not save " + path + ": " + reason);
        return false;
    }
    SyncFolder(Application::PersistentDataPath());
    state.dirty = false;
    ++state.saveCount;
    return true;
}

int Preferences::SaveCount() { return State().saveCount; }

void Preferences::Load()
{
    Reset();
    std::string path = FilePath();
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        Log::Error("Preferences: could not read " + path + ": " + (error ? error.message() : "not a file"));
        return;
    }
    // A file that cannot be read is moved aside as well, so that the next save does not replace it.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Preferences: could not read " + path + ": " + ErrnoText());
        MoveAside(path);
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    bool readFailed = file.bad();
    file.close();
    if (readFailed) {
        Log::Error("Preferences: could not read " + path);
        MoveAside(path);
        return;
    }
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    std::map<std::string, Value, std::less<>> values;
    if (document.is_discarded() || !FromJson(document, values)) {
        MoveAside(path);
        return;
    }
    State().values = std::move(values);
}

std::string Preferences::FilePath() { return Application::PersistentDataPath() + "/" + FileName; }

void Preferences::Reset()
{
    PreferencesState& state = State();
    state.values.clear();
    state.dirty = false;
    state.saveCount = 0;
    state.keptDamagedFile.clear();
}

} // namespace Engine
