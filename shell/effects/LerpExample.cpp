/*
 * Fixes the start and end points once in OnStart, then sets the position from the elapsed time in
 * each OnFrame, so a move made elsewhere is overwritten.
 */
#include "shell/effects/LerpExample.h"

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <cmath>
#include <numbers>

void LerpExample::OnStart()
{
    Engine::Transform* transform = GetTransform();
    startPos = transform->position();
    const float radians = transform->eulerAngles().z * std::numbers::pi_v<float> / 180.0f;
    // The object's right axis from its z rotation alone: at 90 degrees it is (0, 1, 0), so the
    // default distance of 10 moves it 10 units up.
    const Engine::Vector3 right { std::cos(radians), std::sin(radians), 0.0f };
    endPos = startPos + right * moveDistance;
}

void LerpExample::OnFrame()
{
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space))
        currentLerpTime = 0.0f;
    // With the default lerpTime of 1, a time of 0.98 plus a frame of 0.03 wraps to 0.01, which is
    // the jump back to the start.
    currentLerpTime = std::fmod(currentLerpTime + Engine::Time::deltaTime(), 1.0f);
    if (currentLerpTime > lerpTime)
        currentLerpTime = lerpTime;
    // A lerp time of 0 or less puts the object at the end at once.
    const float t = lerpTime > 0.0f ? currentLerpTime / lerpTime : 1.0f;
    GetTransform()->SetPosition(Engine::Vector3::Lerp(startPos, endPos, t));
}
