/*
 * Reads text resources from a root folder and keeps a table of templates by path. Both live in one
 * state object that is built on first use, when the default root is also worked out. LoadText
 * checks the path, joins it to the root and reads either that exact file or the first match among
 * four extensions. Templates never touch the disk: LoadTemplate finds just what RegisterTemplate
 * stored.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Log.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Engine {

namespace {

// The "resources" folder beside the running executable (the build copies game/resources there),
// so that the binary finds its files wherever it is run from.
std::string DefaultRoot()
{
    std::error_code error;
    // With an error code this call reports failure instead of throwing; the fallback is then
    // relative to the working directory.
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty())
        return "resources";
    return (executable.parent_path() / "resources").string();
}

struct ResourcesState {
    std::string root { DefaultRoot() };
    // The transparent comparison lets find take a string_view without building a string. Map nodes
    // stay put when other paths are added or erased, so LoadTemplate can hand out pointers.
    std::map<std::string, Template, std::less<>> templates;
};

ResourcesState& State()
{
    static ResourcesState state;
    return state;
}

// Resource paths come from data files: only plain relative paths inside the root are read.
bool IsSafePath(std::string_view path)
{
    if (path.empty() || path.front() == '/') {
        return false;
    }
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Compares whole segments, so "a/../b" is refused while "a..b" passes.
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Looks at the last segment only: "v1.2/map" has no extension, nor has ".json" or "map.", but
// "boss.big" has one and so gets no ".json" tried after it.
bool HasExtension(std::string_view path)
{
    size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < name.size();
}

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Warning("Resources: could not read " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    // An empty file is not an error here: it gives an empty string, not null.
    if (stream.bad()) {
        Log::Warning("Resources: could not read " + file.string());
        return std::nullopt;
    }
    return text.str();
}

} // namespace

void Resources::SetRoot(std::string folder) { State().root = std::move(folder); }

const std::string& Resources::Root() { return State().root; }

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    if (!IsSafePath(path)) {
        Log::Warning("Resources: refused the path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    std::filesystem::path base = std::filesystem::path(State().root) / std::string(path);
    if (HasExtension(path)) {
        return ReadFile(base);
    }
    for (const char* extension : { ".json", ".xml", ".csv", ".txt" }) {
        std::filesystem::path file = base;
        // Appends to the whole name and adds no separator, so "maps/one" becomes "maps/one.json".
        file += extension;
        if (std::optional<std::string> text = ReadFile(file)) {
            return text;
        }
    }
    return std::nullopt;
}

void Resources::RegisterTemplate(std::string path, Template resourceTemplate)
{
    if (!resourceTemplate.build) {
        Log::Warning("Resources: template \"" + path + "\" has no build function and is not registered");
        return;
    }
    // Registering a path again replaces its earlier template.
    State().templates.insert_or_assign(std::move(path), std::move(resourceTemplate));
}

void Resources::UnregisterTemplate(std::string_view path)
{
    ResourcesState& state = State();
    auto found = state.templates.find(path);
    if (found != state.templates.end()) {
        state.templates.erase(found);
    }
}

const Template* Resources::LoadTemplate(std::string_view path)
{
    ResourcesState& state = State();
    auto found = state.templates.find(path);
    return found == state.templates.end() ? nullptr : &found->second;
}

void Resources::ClearTemplates() { State().templates.clear(); }

} // namespace Engine
