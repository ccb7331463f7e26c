#include "platform/engine/Preferences.h"

#include "platform/engine/Application.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <variant>

namespace Engine {

namespace {

constexpr const char* FileName = "preferences.json";
constexpr const char* LockFileName = "preferences.lock";
constexpr int FileFormat = 1;
// How long a save or load waits for another process's turn on the folder.
constexpr std::chrono::milliseconds LockWait { 5000 };
// Temporary names tried per save before giving up.
constexpr int TemporaryAttempts = 64;

using Value = std::variant<int32_t, float, std::string>;

struct PreferencesState {
    std::map<std::string, Value, std::less<>> values;
    bool dirty { false };
    int saveCount { 0 };
    // A file that could not be read or moved aside: saving would overwrite it, so it waits.
    std::string keptFile;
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

std::string KeyText(const std::string& key) { return nlohmann::json(key).dump(); }

// The values of a well-formed file; the reason when it is not, and nothing is taken from it then.
std::optional<std::string> FromJson(const nlohmann::json& document, std::map<std::string, Value, std::less<>>& out)
{
    if (!document.is_object()) {
        return "the document is not an object";
    }
    auto format = document.find("format");
    if (format == document.end() || !format->is_number_integer() || format->get<int64_t>() != FileFormat) {
        return "\"format\" is not " + std::to_string(FileFormat);
    }
    auto values = document.find("values");
    if (values == document.end() || !values->is_object()) {
        return "\"values\" is not an object";
    }
    for (const auto& [key, entry] : values->items()) {
        std::string name = KeyText(key);
        if (!entry.is_object()) {
            return "the entry " + name + " is not an object";
        }
        auto type = entry.find("type");
        auto value = entry.find("value");
        if (type == entry.end() || value == entry.end() || !type->is_string()) {
            return "the entry " + name + " has no \"type\" text or no \"value\"";
        }
        const std::string& typeName = type->get_ref<const std::string&>();
        if (typeName == "int") {
            std::optional<int32_t> number;
            if (value->is_number_unsigned()) {
                uint64_t wide = value->get<uint64_t>();
                if (wide <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                    number = static_cast<int32_t>(wide);
            } else if (value->is_number_integer()) {
                int64_t wide = value->get<int64_t>();
                if (wide >= std::numeric_limits<int32_t>::min() && wide <= std::numeric_limits<int32_t>::max())
                    number = static_cast<int32_t>(wide);
            }
            if (!number) {
                return "the entry " + name + " is not a 32-bit integer";
            }
            out.emplace(key, Value(*number));
        } else if (typeName == "float") {
            double number = value->is_number() ? value->get<double>() : NAN;
            if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
                return "the entry " + name + " is not a float";
            }
            out.emplace(key, Value(static_cast<float>(number)));
        } else if (typeName == "string") {
            if (!value->is_string()) {
                return "the entry " + name + " is not a text";
            }
            out.emplace(key, Value(value->get<std::string>()));
        } else {
            return "the entry " + name + " has the unknown type " + KeyText(typeName);
        }
    }
    return std::nullopt;
}

// Closes a file descriptor when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1)
        : _fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    void Reset(int fd)
    {
        Close();
        _fd = fd;
    }
    // Closes now; false with errno set when the close reports a failure (a lost write).
    bool Close()
    {
        int fd = std::exchange(_fd, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int _fd;
};

// The lock on the folder: an exclusive flock on "preferences.lock", held while a file is read or
// written, so that two processes on one folder take turns. A second process waits for a while,
// then gives up with a clear reason. The lock file is never removed: a process that opened the old
// one would otherwise lock a file nobody else sees.
class FolderLock {
public:
    bool Acquire(const std::string& folder, std::string& reason)
    {
        // No link is followed, and a FIFO put at the name neither blocks nor is locked.
        std::string path = folder + "/" + LockFileName;
        _file.Reset(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
        if (_file.Get() < 0) {
            reason = ErrnoText();
            return false;
        }
        struct stat status {};
        if (::fstat(_file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
            reason = path + " is not a regular file";
            return false;
        }
        auto deadline = std::chrono::steady_clock::now() + LockWait;
        while (::flock(_file.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                reason = ErrnoText();
                return false;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                reason = "the folder is locked by another process (waited "
                    + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(LockWait).count()) + " s)";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

private:
    // Closing the file releases the lock.
    FileDescriptor _file;
};

bool WriteAll(int file, const std::string& text)
{
    size_t written = 0;
    while (written < text.size()) {
        ssize_t result = ::write(file, text.data() + written, text.size() - written);
        if (result < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<size_t>(result);
    }
    return true;
}

// Writes the text to a new temporary file beside the target and makes it durable; answers its
// name, or empty with errno set. Each name is created exclusively, so whatever already sits at a
// name (a link, a FIFO, another process's file) is skipped, never followed, opened or replaced.
std::string WriteTemporary(const std::string& path, const std::string& text)
{
    std::string prefix = path + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < TemporaryAttempts; ++attempt) {
        std::string name = prefix + std::to_string(attempt);
        FileDescriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (file.Get() < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        if (!WriteAll(file.Get(), text) || ::fsync(file.Get()) != 0 || !file.Close()) {
            int saved = errno;
            ::unlink(name.c_str());
            errno = saved;
            return {};
        }
        return name;
    }
    errno = EEXIST;
    return {};
}

// Makes the rename durable; false with errno set.
bool SyncFolder(const std::string& folder)
{
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.Get() >= 0 && ::fsync(handle.Get()) == 0;
}

// The whole file, or none with the reason. Opened without blocking, so that a FIFO cannot hold
// the start-up.
enum class ReadResult { Read, Missing, NotAFile, Failed };

ReadResult ReadWhole(const std::string& path, std::string& text, std::string& reason)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) {
        reason = ErrnoText();
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        reason = ErrnoText();
        return ReadResult::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = "not a file";
        return ReadResult::NotAFile;
    }
    char buffer[16384];
    while (true) {
        ssize_t count = ::read(file.Get(), buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            reason = ErrnoText();
            return ReadResult::Failed;
        }
        if (count == 0)
            return ReadResult::Read;
        text.append(buffer, static_cast<size_t>(count));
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
// never replaced; reports it with the reason it is damaged.
void MoveAside(const std::string& path, const std::string& reason)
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
        Log::Error("Preferences: damaged file " + path + " (" + reason + ") could not be moved aside: "
            + error.message() + "; it is kept and nothing is saved over it");
        State().keptFile = path;
        return;
    }
    Log::Error("Preferences: damaged file " + path + " (" + reason + ") moved aside to " + target);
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
    if (path == state.keptFile) {
        Log::Error("Preferences: not saving over " + path + ", which could not be read");
        return false;
    }
    std::string reason;
    FolderLock lock;
    if (!lock.Acquire(Application::PersistentDataPath(), reason)) {
        Log::Error("Preferences: could not save " + path + ": " + reason);
        return false;
    }
    std::string text = ToJson(state).dump(2);
    text.push_back('\n');
    std::string temporary = WriteTemporary(path, text);
    if (temporary.empty()) {
        Log::Error("Preferences: could not save " + path + ": " + ErrnoText());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string failure = ErrnoText();
        ::unlink(temporary.c_str());
        Log::Error("Preferences: could not save " + path + ": " + failure);
        return false;
    }
    // The new file is in place; only its survival of a power cut is in doubt.
    if (!SyncFolder(Application::PersistentDataPath())) {
        Log::Warning("Preferences: saved " + path + " but could not flush its folder: " + ErrnoText());
    }
    state.dirty = false;
    ++state.saveCount;
    return true;
}

int Preferences::SaveCount() { return State().saveCount; }

void Preferences::Load()
{
    Reset();
    std::string path = FilePath();
    std::string reason;
    // Reading is safe without the lock (a save replaces the file in one rename); the lock keeps
    // two processes from moving the same damaged file aside at once.
    FolderLock lock;
    if (!lock.Acquire(Application::PersistentDataPath(), reason)
        && std::filesystem::is_directory(Application::PersistentDataPath())) {
        Log::Warning("Preferences: reading " + path + " without the folder's lock: " + reason);
    }
    std::string text;
    switch (ReadWhole(path, text, reason)) {
    case ReadResult::Missing:
        return;
    case ReadResult::NotAFile:
        Log::Error("Preferences: could not read " + path + ": " + reason);
        return;
    case ReadResult::Failed:
        // Moved aside as well, so that the next save does not replace it.
        MoveAside(path, "unreadable: " + reason);
        return;
    case ReadResult::Read:
        break;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (...) {
        MoveAside(path, CurrentExceptionText());
        return;
    }
    std::map<std::string, Value, std::less<>> values;
    if (std::optional<std::string> damage = FromJson(document, values)) {
        MoveAside(path, *damage);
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
    state.keptFile.clear();
}

} // namespace Engine
