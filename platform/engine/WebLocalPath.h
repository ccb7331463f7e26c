#pragma once
// Where a web request goes: "http" and "https" addresses go to the network; "file" addresses and
// plain paths are local files, readable only under the built-in resource folder
// (Resources::Root) and the persistent folder (Application::PersistentDataPath). Internal to the
// web layer. Main thread only (it reads those folder settings).
#include <string>
#include <string_view>

namespace Engine {

enum class WebTargetKind { Network, LocalFile, Refused };

struct WebTarget {
    WebTargetKind kind { WebTargetKind::Refused };
    // Network: the address as given. LocalFile: the canonical file path. Refused: why.
    std::string value;
};

// Any other scheme is refused. A local path is refused when it is empty, holds a NUL or a ".."
// segment, names a host other than "localhost" ("file://host/..."), or resolves (symbolic links
// followed) outside both folders. "%XX" escapes of a "file" address are decoded first.
WebTarget ResolveWebTarget(std::string_view url);

} // namespace Engine
