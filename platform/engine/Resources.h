#pragma once
// Built-in resources: files under the resource folder and code templates registered by path. The
// folder is "resources" beside the running executable until SetRoot changes it (the build copies
// game/resources there; tests point it at the source tree). A missing resource answers null, as
// callers expect.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;

// A template is code that fills a freshly made root object (its components and children).
// Instantiating it runs the creation and enable hooks of the copy once it is built.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

class Resources {
public:
    // The folder that holds the resource files.
    static void SetRoot(std::string folder);
    static const std::string& Root();

    // The text of the resource at the path, without extension: the first of path.json, .xml,
    // .csv, .txt (or the path as given when it has an extension). Null when there is none.
    // A path with a ".." segment, a leading "/" or a backslash is refused with a warning (null).
    static std::optional<std::string> LoadText(std::string_view path);

    // A template without a build function is refused with a warning.
    static void RegisterTemplate(std::string path, Template resourceTemplate);
    static void UnregisterTemplate(std::string_view path);
    // The registered template, or null. The pointer stays valid until that path is registered
    // again or unregistered, or the templates are cleared.
    static const Template* LoadTemplate(std::string_view path);
    static void ClearTemplates();
};

} // namespace Engine
