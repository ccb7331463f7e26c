/*
 * Decides whether an address goes to the network, to a local file or nowhere. ResolveWebTarget
 * looks at the scheme; text without one and the decoded path of a "file" address both end in
 * ResolveLocalPath, so the same folder checks apply to both. Order matters: escapes are decoded
 * before the path is checked, and links are resolved before it is compared with the folders.
 * Refusals come back as values, and the file itself is not opened here.
 */
#include "platform/engine/WebLocalPath.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextCompare.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// The scheme of "scheme:rest", or empty when the text does not start with one.
std::string_view SchemeOf(std::string_view url)
{
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return {};
    // "notes:1" has the scheme "notes", but "my notes:1" has none because of the space. The casts
    // to unsigned char matter, since std::isalnum is undefined for negative values.
    for (size_t i = 1; i < colon; ++i) {
        char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return {};
    }
    return url.substr(0, colon);
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// On false, out holds the part decoded so far and must not be used.
bool PercentDecode(std::string_view text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return false;
        int high = HexValue(text[i + 1]);
        int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return false;
        // "%41" gives 4 * 16 + 1 = 65, "A". The result is not decoded again, so "%252e" ends as
        // "%2e".
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

bool HasParentSegment(std::string_view path)
{
    size_t start = 0;
    // Whole segments are compared, so "a/../b" is caught while "a..b" passes. The <= lets an empty
    // last segment end the loop normally.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (path.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

// The folder's canonical form, or empty when it cannot be resolved.
fs::path CanonicalFolder(const std::string& folder)
{
    if (folder.empty())
        return {};
    std::error_code error;
    // weakly_canonical accepts a tail that does not exist, so a folder not created yet can still
    // be compared.
    fs::path canonical = fs::weakly_canonical(fs::absolute(folder, error), error);
    return error ? fs::path {} : canonical;
}

bool IsInside(const fs::path& file, const fs::path& folder)
{
    // Without this, an empty folder would skip the loop and every file would count as inside.
    if (folder.empty())
        return false;
    auto fileIt = file.begin();
    // Going by path components keeps "/data2/f" out of "/data", which a text prefix test would let
    // in.
    for (auto folderIt = folder.begin(); folderIt != folder.end(); ++folderIt, ++fileIt) {
        if (folderIt->empty() && std::next(folderIt) == folder.end())
            break; // a trailing separator
        if (fileIt == file.end() || *fileIt != *folderIt)
            return false;
    }
    return fileIt != file.end(); // strictly below the folder
}

WebTarget Refused(std::string reason)
{
    return { WebTargetKind::Refused, std::move(reason) };
}

WebTarget ResolveLocalPath(std::string_view path)
{
    if (path.empty())
        return Refused("empty file path");
    if (path.find('\0') != std::string_view::npos)
        return Refused("file path with a NUL character");
    // Tested on the text, because resolving the path below folds ".." away.
    if (HasParentSegment(path))
        return Refused("file path with a \"..\" segment");
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(fs::absolute(fs::path(path), error), error);
    if (error)
        return Refused("file path that cannot be resolved");
    if (!IsInside(canonical, CanonicalFolder(Resources::Root()))
        && !IsInside(canonical, CanonicalFolder(Application::PersistentDataPath())))
        return Refused("file outside the resource and persistent folders");
    // Hands on the resolved path, so the one that was checked is the one used.
    return { WebTargetKind::LocalFile, canonical.string() };
}

} // namespace

WebTarget ResolveWebTarget(std::string_view url)
{
    std::string_view scheme = SchemeOf(url);
    if (scheme.empty())
        return ResolveLocalPath(url);
    if (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https"))
        return { WebTargetKind::Network, std::string(url) };
    if (!EqualsIgnoringCase(scheme, "file"))
        return Refused("unsupported scheme \"" + std::string(scheme) + "\"");
    std::string_view rest = url.substr(scheme.size() + 1);
    if (rest.substr(0, 2) != "//")
        return Refused("malformed file address");
    rest.remove_prefix(2);
    size_t slash = rest.find('/');
    std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !EqualsIgnoringCase(host, "localhost"))
        return Refused("file address on another host");
    if (slash == std::string_view::npos)
        return Refused("file address without a path");
    std::string decoded;
    if (!PercentDecode(rest.substr(slash), decoded))
        return Refused("malformed escape in a file address");
    return ResolveLocalPath(decoded);
}

} // namespace Engine
