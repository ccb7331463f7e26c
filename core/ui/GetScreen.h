#pragma once
// GetScreen: the world-space geometry of the scene's orthographic camera: its view's corners and
// edges and the point conversions. Every call looks the camera up again (FindCamera), so it
// follows the scene; the lookups allocate nothing. Without a camera in the scene the geometry
// calls throw std::runtime_error ("GetScreen: there is no camera in the scene"). Main thread only.
#include "platform/engine/Camera.h"
#include "platform/engine/Vector.h"

namespace QEV {

class GetScreen {
public:
    GetScreen() = delete;

    // The main camera; else the first camera on an object named "Main Camera"; else the first
    // camera; else null.
    static Engine::Camera* FindCamera();

    // The view's lower-left and upper-right corners at the camera's depth:
    // position -/+ (orthographic size x aspect, orthographic size, 0).
    static Engine::Vector3 MinWorld(const Engine::Camera& camera);
    static Engine::Vector3 MaxWorld(const Engine::Camera& camera);

    // The found camera's view.
    static float left();
    static float right();
    static float bottom();
    static float top();
    static float width();
    static float height();

    static Engine::Vector3 ScreenToWorldPoint(Engine::Vector3 point);
    // x and y only.
    static Engine::Vector2 WorldToScreenPoint(Engine::Vector3 point);

    // FindCamera, or the failure above.
    static Engine::Camera& RequireCamera();
};

} // namespace QEV
