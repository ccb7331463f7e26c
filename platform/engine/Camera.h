#pragma once
// Camera: the view of a scene. The game has one main camera; its aspect ratio (width / height)
// follows the screen unless set. Headless: nothing is drawn, but the view's geometry is real.
//
// The camera looks along +z from its world position; its rotation is not used (the game is 2-D).
// An orthographic camera (the default) sees orthographicSize world units from its centre to the
// top edge and orthographicSize x aspect to the side; a perspective camera sees fieldOfView
// degrees from the bottom to the top edge. Screen points are in pixels of the whole screen
// (origin lower left); their z is the distance in world units in front of the camera.
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

#include <string_view>

namespace Engine {

class Camera final : public Component {
public:
    // ---- Finding (no allocation) -------------------------------------------------------------
    // The first enabled camera marked as main on an active object, or null.
    static Camera* main();
    // The first camera on an active object of that name, or null.
    static Camera* FindByName(std::string_view objectName);
    // The first camera on an active object, or null.
    static Camera* First();

    bool isMain() const { return _isMain; }
    void SetMain(bool isMain) { _isMain = isMain; }

    // ---- Projection --------------------------------------------------------------------------
    // Width / height: the screen's unless an aspect was set (1 while the screen has no height).
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0.0f; }

    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the view's height in world units (default 5). A value below 0 is refused.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    // Vertical field of view in degrees of a perspective camera (default 60), in (0, 180).
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);

    // ---- Conversions -------------------------------------------------------------------------
    // A screen point (pixels, z = distance in front of the camera) to world space. While the
    // screen has no width or height the point maps to the view's centre at that distance.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    // A world point to a screen point (pixels; z = its distance in front of the camera). A
    // perspective camera maps a point at distance 0 (or behind it) to the screen's centre.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

private:
    // Half the view's width and height at the distance in front of the camera.
    Vector2 HalfExtents(float distance) const;

    bool _isMain { true };
    float _aspect { 0.0f }; // 0: follow the screen
    bool _orthographic { true };
    float _orthographicSize { 5.0f };
    float _fieldOfView { 60.0f };
};

} // namespace Engine
