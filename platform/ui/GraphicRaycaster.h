#pragma once
// GraphicRaycaster: on a canvas object, makes the canvas's graphics reachable by pointer hit
// tests. A graphic counts when it is enabled, active and a raycast target and its screen
// rectangle holds the point, unless a canvas group above it blocks raycasts or a mask above it
// does not hold the point. Enabled raycasters are listed (as handles) for the event system.
// Allocates nothing per test. Lives with its object.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector.h"
#include "platform/ui/RaycastHit.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace UI {

class Canvas;

class GraphicRaycaster : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    // Replaces `best` by a graphic of this canvas that lies above it under the point.
    void Raycast(Engine::Vector2 screenPoint, RaycastHit& best) const;

    // Enabled raycasters in the order they were enabled; entries may read null.
    static const std::vector<Engine::Handle<GraphicRaycaster>>& EnabledRaycasters() { return _enabled; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Walk {
        Engine::Vector2 point;
        uint64_t sequence { 0 };
        uint32_t depth { 0 };
    };
    static void Visit(Engine::Transform& at, int sortingOrder, Walk& walk, RaycastHit& best);

    static inline std::vector<Engine::Handle<GraphicRaycaster>> _enabled {};
};

} // namespace UI
