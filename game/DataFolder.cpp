/*
 * Picks the folder for the game's data and gets it ready for use. DefaultDataFolder only builds a
 * path from the environment and does not touch the disk; PrepareDataFolder does the disk work, on
 * that path or on one given by the user. Both explain a failure in the error string.
 */
#include "game/DataFolder.h"

#include "game/PrintableText.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace Game {

namespace {

// An environment variable holding an absolute path, or none.
std::optional<std::string> AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // An empty variable starts with the terminating zero, so it is treated like an unset one.
    if (value == nullptr || value[0] != '/')
        return std::nullopt;
    return std::string(value);
}

bool PrepareOne(const std::filesystem::path& folder, std::string& error)
{
    std::string shown = Quoted(folder.string(), PrintablePathMaxBytes);
    std::error_code failure;
    std::filesystem::file_status status = std::filesystem::status(folder, failure);
    // status follows symbolic links, so a link to a folder passes. A missing folder is no error at
    // this point, since the next step creates it.
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        error = "the data folder " + shown + " is not a folder";
        return false;
    }
    // Creates missing parents too, and resets failure when it succeeds, so an error code left by
    // the status call does not count.
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        error = "cannot create the data folder " + shown + ": " + failure.message();
        return false;
    }
    // Creating a file in a folder takes both the write and the search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = "the data folder " + shown + " is not writable";
        return false;
    }
    return true;
}

} // namespace

std::optional<std::string> DefaultDataFolder(std::string& error)
{
    if (std::optional<std::string> xdg = AbsoluteFromEnvironment("XDG_DATA_HOME"))
        return *xdg + "/dorlobus";
    if (std::optional<std::string> home = AbsoluteFromEnvironment("HOME"))
        return *home + "/.local/share/dorlobus";
    error = "there is no home folder (HOME is not an absolute path) to keep the game's data in: "
            "give a folder with --data DIR";
    return std::nullopt;
}

bool PrepareDataFolder(const std::string& folder, std::string& error)
{
    if (folder.empty()) {
        error = "the data folder has an empty name";
        return false;
    }
    return PrepareOne(folder, error) && PrepareOne(std::filesystem::path(folder) / "cache", error);
}

} // namespace Game
