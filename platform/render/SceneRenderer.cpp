/*
 * Draws one frame between BeginFrame and EndFrame; without a main camera the canvases still draw,
 * given a null camera.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/engine/Camera.h"

namespace Render {

void SceneRenderer::Draw(Painter& painter)
{
    painter.BeginFrame(Background);
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera)
        _world.Draw(painter, *camera);
    _canvases.Draw(painter, camera);
    painter.EndFrame();
}

} // namespace Render
