/*
 * Answers the edges and size of the visible world area, and converts points, through the scene's
 * camera. The camera is looked up again on each query, so a switch of camera takes effect at once,
 * and a query without one throws. Edges use only position, orthographic size and aspect, so they
 * describe an unrotated orthographic view.
 */
#include "core/ui/GetScreen.h"

#include "platform/engine/Transform.h"

#include <stdexcept>

namespace QEV {

Engine::Camera* GetScreen::FindCamera()
{
    if (Engine::Camera* camera = Engine::Camera::main())
        return camera;
    if (Engine::Camera* camera = Engine::Camera::FindByName("Main Camera"))
        return camera;
    // Last resort after the main camera and the named one; the result is null only when this finds
    // none either.
    return Engine::Camera::First();
}

Engine::Camera& GetScreen::RequireCamera()
{
    Engine::Camera* camera = FindCamera();
    if (!camera)
        throw std::runtime_error("GetScreen: there is no camera in the scene");
    return *camera;
}

Engine::Vector3 GetScreen::MinWorld(const Engine::Camera& camera)
{
    Engine::Vector3 position = camera.GetTransform()->position();
    float size = camera.orthographicSize();
    // The orthographic size is half the view's height: size 5, aspect 1.6 and a camera at (0, 0)
    // give left -8 and bottom -5.
    return { position.x - size * camera.aspect(), position.y - size, position.z };
}

Engine::Vector3 GetScreen::MaxWorld(const Engine::Camera& camera)
{
    Engine::Vector3 position = camera.GetTransform()->position();
    float size = camera.orthographicSize();
    return { position.x + size * camera.aspect(), position.y + size, position.z };
}

float GetScreen::left() { return MinWorld(RequireCamera()).x; }
float GetScreen::right() { return MaxWorld(RequireCamera()).x; }
float GetScreen::bottom() { return MinWorld(RequireCamera()).y; }
float GetScreen::top() { return MaxWorld(RequireCamera()).y; }

float GetScreen::width()
{
    const Engine::Camera& camera = RequireCamera();
    return 2.0f * camera.orthographicSize() * camera.aspect();
}

float GetScreen::height() { return 2.0f * RequireCamera().orthographicSize(); }

Engine::Vector3 GetScreen::ScreenToWorldPoint(Engine::Vector3 point)
{
    return RequireCamera().ScreenToWorldPoint(point);
}

Engine::Vector2 GetScreen::WorldToScreenPoint(Engine::Vector3 point)
{
    return RequireCamera().WorldToScreenPoint(point).XY();
}

} // namespace QEV
