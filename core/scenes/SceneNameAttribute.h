#pragma once
// SceneNameAttribute: marks a text field that holds a scene name, so that an editor can offer the
// build's scenes for it. It has no behaviour at run time.
namespace QEV {

struct SceneNameAttribute { };

} // namespace QEV
