/*
 * Finds cameras among the engine's components and converts points between screen pixels and world
 * space. The three finders share one walk over the component list and differ only in the predicate
 * they pass. Both conversions take the view's size at a given distance from HalfExtents, which
 * reads the projection settings and the aspect. The size and angle setters refuse values out of
 * range and leave the old one in place.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/Log.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Walks the component list itself rather than collecting every camera: no allocation.
template <class Match>
Camera* FindCamera(Match&& match)
{
    for (Component* component : Detail::AllComponents()) {
        auto* camera = dynamic_cast<Camera*>(component);
        if (camera && Detail::IsFindable(*camera, false) && match(*camera))
            return camera;
    }
    return nullptr;
}

} // namespace

Camera* Camera::main()
{
    // Only this finder asks for Enabled(); the other two also return a disabled camera.
    return FindCamera([](const Camera& camera) { return camera.isMain() && camera.Enabled(); });
}

Camera* Camera::FindByName(std::string_view objectName)
{
    return FindCamera([objectName](const Camera& camera) { return camera.name() == objectName; });
}

Camera* Camera::First()
{
    return FindCamera([](const Camera&) { return true; });
}

float Camera::aspect() const
{
    // Zero, a negative value and NaN all fall through to the screen's ratio, so a 1920 x 1080
    // screen gives about 1.78.
    if (_aspect > 0.0f)
        return _aspect;
    return Screen::Height() > 0 ? float(Screen::Width()) / float(Screen::Height()) : 1.0f;
}

void Camera::SetOrthographicSize(float size)
{
    // The negated comparison also catches NaN, and isfinite then catches infinity. Zero is
    // accepted, which is why WorldToScreenPoint guards its divisions.
    if (!(size >= 0.0f) || !std::isfinite(size)) {
        Log::Warning("Camera: SetOrthographicSize ignores a size that is negative or not a number");
        return;
    }
    _orthographicSize = size;
}

void Camera::SetFieldOfView(float degrees)
{
    // Both ends are excluded: at 180 degrees the half angle is 90, where the tangent has no finite
    // value.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Log::Warning("Camera: SetFieldOfView takes an angle between 0 and 180 degrees");
        return;
    }
    _fieldOfView = degrees;
}

Vector2 Camera::HalfExtents(float distance) const
{
    // The orthographic size ignores the distance. In perspective, 60 degrees at distance 10 gives
    // 10 * tan(30 degrees), about 5.77; a negative distance gives negative extents.
    float halfHeight = _orthographic
        ? _orthographicSize
        : distance * std::tan(_fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    return { halfHeight * aspect(), halfHeight };
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const
{
    Vector3 eye = GetTransform()->position();
    float width = float(Screen::Width());
    float height = float(Screen::Height());
    // Normalized device coordinates, -1 to 1 across the screen.
    float nx = width > 0.0f ? screenPoint.x / width * 2.0f - 1.0f : 0.0f;
    float ny = height > 0.0f ? screenPoint.y / height * 2.0f - 1.0f : 0.0f;
    // The point's z serves as the distance. On an 800 x 600 screen with orthographic size 5, x =
    // 600 gives nx = 0.5 and half.x = 6.67, so the result lies 3.33 units right of the eye.
    Vector2 half = HalfExtents(screenPoint.z);
    return { eye.x + nx * half.x, eye.y + ny * half.y, eye.z + screenPoint.z };
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const
{
    Vector3 eye = GetTransform()->position();
    float distance = worldPoint.z - eye.z;
    Vector2 half = HalfExtents(distance);
    // An extent of zero would divide by zero, and a negative one would mirror a point behind a
    // perspective camera; both give the centre instead.
    float nx = half.x > 0.0f ? (worldPoint.x - eye.x) / half.x : 0.0f;
    float ny = half.y > 0.0f ? (worldPoint.y - eye.y) / half.y : 0.0f;
    float width = float(Screen::Width());
    float height = float(Screen::Height());
    return { (nx + 1.0f) * 0.5f * width, (ny + 1.0f) * 0.5f * height, distance };
}

} // namespace Engine
