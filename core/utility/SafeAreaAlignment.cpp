/*
 * Turns a pair of alignments and offsets into a world position. Both calculations first reduce the
 * view to three world points, minimum, centre and maximum, then pick one for each axis, so x and y
 * are settled independently. CalculatePosition adds the offset to the picked point, while
 * CalculateOffsetForPosition subtracts the point from a position. The two hooks test awakeApply in
 * opposite ways, so one of them moves the object and the other does nothing.
 */
#include "core/utility/SafeAreaAlignment.h"

#include "core/ui/GetScreen.h"
#include "core/utility/SafeAreaContainer.h"
#include "platform/engine/Transform.h"

namespace QEV::Utility {

namespace {

struct Reference {
    Engine::Vector3 min;
    Engine::Vector3 centre;
    Engine::Vector3 max;
};

Reference CameraView(const Engine::Camera& camera)
{
    // The centre is the camera's own position, not a midpoint of the two corners. Callers read
    // only x and y of these points.
    return { GetScreen::MinWorld(camera), camera.GetTransform()->position(), GetScreen::MaxWorld(camera) };
}

Reference SafeAreaView(const Engine::Camera& camera)
{
    return { SafeAreaContainer::MinSafeAreaWorld(camera), SafeAreaContainer::CenterSafeAreaWorld(camera),
        SafeAreaContainer::MaxSafeAreaWorld(camera) };
}

} // namespace

Engine::Vector3 SafeAreaAlignment::CalculatePosition(Engine::Vector3 current, const Engine::Camera& camera,
    hAlignment horizontal, vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea)
{
    Reference view = relativeSafeArea ? SafeAreaView(camera) : CameraView(camera);
    // Starting from current keeps z, and keeps x or y where the alignment is none; the offset of
    // such an axis is ignored.
    Engine::Vector3 result = current;
    switch (horizontal) {
    case hAlignment::left: result.x = view.min.x + xOffset; break;
    case hAlignment::center: result.x = view.centre.x + xOffset; break;
    // Offsets are added on every side, so a negative one moves inward here: a right edge at 5 with
    // xOffset -0.5 gives 4.5.
    case hAlignment::right: result.x = view.max.x + xOffset; break;
    case hAlignment::none: break;
    }
    switch (vertical) {
    case vAlignment::top: result.y = view.max.y + yOffset; break;
    case vAlignment::center: result.y = view.centre.y + yOffset; break;
    case vAlignment::bottom: result.y = view.min.y + yOffset; break;
    case vAlignment::none: break;
    }
    return result;
}

Engine::Vector2 SafeAreaAlignment::CalculateOffsetForPosition(Engine::Vector3 position, const Engine::Camera& camera,
    hAlignment horizontal, vAlignment vertical)
{
    // These offsets reproduce the position only when CalculatePosition is called with
    // relativeSafeArea false, since they are measured from the camera's view.
    Reference view = CameraView(camera);
    Engine::Vector2 offset {};
    switch (horizontal) {
    case hAlignment::left: offset.x = position.x - view.min.x; break;
    case hAlignment::center: offset.x = position.x - view.centre.x; break;
    case hAlignment::right: offset.x = position.x - view.max.x; break;
    case hAlignment::none: break;
    }
    switch (vertical) {
    case vAlignment::top: offset.y = position.y - view.max.y; break;
    case vAlignment::center: offset.y = position.y - view.centre.y; break;
    case vAlignment::bottom: offset.y = position.y - view.min.y; break;
    case vAlignment::none: break;
    }
    return offset;
}

void SafeAreaAlignment::SetAlignment()
{
    const Engine::Camera& camera = GetScreen::RequireCamera();
    Engine::Transform* transform = GetTransform();
    transform->SetPosition(
        CalculatePosition(transform->position(), camera, hAlign, vAlign, xOffset, yOffset, relativeSafeArea));
}

void SafeAreaAlignment::OnCreate()
{
    if (awakeApply)
        SetAlignment();
}

void SafeAreaAlignment::OnStart()
{
    if (!awakeApply)
        SetAlignment();
}

} // namespace QEV::Utility
