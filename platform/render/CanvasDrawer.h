#pragma once
// CanvasDrawer: the UI canvases, above the world.
#include "platform/render/Painter.h"

namespace Engine {
class Camera;
}

namespace Render {

class CanvasDrawer {
public:
    // The camera places world-space canvases; null when there is no main camera.
    void Draw(Painter& painter, const Engine::Camera* camera);
};

} // namespace Render
