/*
 * Converts between an object's world position and an offset from an edge or the centre of a
 * camera's view. CalculatePosition goes from offset to position and CalculateOffsetForPosition
 * goes back, so a change to a case in one needs the matching change in the other. SetAlignment
 * applies the first to the component's own fields, and the two engine hooks decide when that
 * happens.
 */
#include "core/ui/Alignment.h"

#include "core/ui/GetScreen.h"
#include "platform/engine/Transform.h"

#include <cmath>

namespace QEV {

namespace {

// How many half views `value` lies from `centre`; 0 for a view of no size.
float RelativeOffset(float value, float centre, float halfView)
{
    // The exact test for zero prevents a division by zero, which would put an infinity or NaN into
    // the offset.
    return halfView == 0.0f ? 0.0f : (value - centre) / halfView;
}

} // namespace

// Offsets are added with their sign whichever edge is chosen, so moving inwards from the right or
// top takes a negative one: with max.x = 8, right and xOffset = -1 give x = 7. The two axes are
// worked out independently, and z comes through from current.
Engine::Vector3 Alignment::CalculatePosition(Engine::Vector3 current, const Engine::Camera& camera,
    hAlignment horizontal, vAlignment vertical, float xOffset, float yOffset)
{
    Engine::Vector3 centre = camera.GetTransform()->position();
    Engine::Vector3 min = GetScreen::MinWorld(camera);
    Engine::Vector3 max = GetScreen::MaxWorld(camera);
    Engine::Vector3 result = current;
    switch (horizontal) {
    case hAlignment::left: result.x = min.x + xOffset; break;
    case hAlignment::center: result.x = centre.x + xOffset; break;
    case hAlignment::right: result.x = max.x + xOffset; break;
    // The offset scales the distance from centre to edge: centre 2, edge 10 and offset 0.5 give 2
    // + 8 * 0.5 = 6.
    case hAlignment::centerRelative: result.x = centre.x + std::fabs(max.x - centre.x) * xOffset; break;
    case hAlignment::none: break;
    }
    switch (vertical) {
    case vAlignment::top: result.y = max.y + yOffset; break;
    case vAlignment::center: result.y = centre.y + yOffset; break;
    case vAlignment::bottom: result.y = min.y + yOffset; break;
    case vAlignment::centerRelative: result.y = centre.y + std::fabs(max.y - centre.y) * yOffset; break;
    case vAlignment::none: break;
    }
    return result;
}

// Each case undoes the one of the same name in CalculatePosition: x = 6 with centre 2 and edge 10
// gives (6 - 2) / 8 = 0.5 for centerRelative, and -4 for right.
Engine::Vector2 Alignment::CalculateOffsetForPosition(Engine::Vector3 position, const Engine::Camera& camera,
    hAlignment horizontal, vAlignment vertical)
{
    Engine::Vector3 centre = camera.GetTransform()->position();
    Engine::Vector3 min = GetScreen::MinWorld(camera);
    Engine::Vector3 max = GetScreen::MaxWorld(camera);
    Engine::Vector2 offset {};
    switch (horizontal) {
    case hAlignment::left: offset.x = position.x - min.x; break;
    case hAlignment::center: offset.x = position.x - centre.x; break;
    case hAlignment::right: offset.x = position.x - max.x; break;
    case hAlignment::centerRelative: offset.x = RelativeOffset(position.x, centre.x, std::fabs(max.x - centre.x)); break;
    case hAlignment::none: break;
    }
    switch (vertical) {
    case vAlignment::top: offset.y = position.y - max.y; break;
    case vAlignment::center: offset.y = position.y - centre.y; break;
    case vAlignment::bottom: offset.y = position.y - min.y; break;
    case vAlignment::centerRelative: offset.y = RelativeOffset(position.y, centre.y, std::fabs(max.y - centre.y)); break;
    case vAlignment::none: break;
    }
    return offset;
}

void Alignment::SetAlignment()
{
    const Engine::Camera& camera = GetScreen::RequireCamera();
    // The relative flag overrides even none, so both coordinates are then set and both offsets are
    // read as fractions.
    hAlignment horizontal = relative ? hAlignment::centerRelative : hAlign;
    vAlignment vertical = relative ? vAlignment::centerRelative : vAlign;
    Engine::Transform* transform = GetTransform();
    transform->SetPosition(CalculatePosition(transform->position(), camera, horizontal, vertical, xOffset, yOffset));
}

void Alignment::GetRelativePosition()
{
    const Engine::Camera& camera = GetScreen::RequireCamera();
    Engine::Vector2 offset = CalculateOffsetForPosition(GetTransform()->position(), camera, hAlign, vAlign);
    xOffset = offset.x;
    yOffset = offset.y;
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
}

void Alignment::OnCreate()
{
    if (awakeApply)
        SetAlignment();
}

void Alignment::OnStart()
{
    // The opposite test to OnCreate makes just one of the hooks place the object, as long as
    // awakeApply keeps its value between them; clearing it in between places the object twice.
    if (!awakeApply)
        SetAlignment();
}

} // namespace QEV
