/*
 * Copies the target's position, plus a fixed lead, to the camera after the frame's other movement.
 * Each axis has its own switch and its own method, which keeps the camera's other coordinate and
 * sets z. Setting a target moves the camera at once only through Init's vertical step.
 */
#include "gameplay/ride/CameraFollower.h"

namespace DorloBus::Runner {

namespace {

constexpr float kCameraZ = -10.0f;

} // namespace

void CameraFollower::SetTarget(Engine::SceneObject& target)
{
    _targer = &target;
    Init();
}

void CameraFollower::SetFollowTarget(Engine::SceneObject& target) { SetTarget(target); }

void CameraFollower::Init()
{
    if (haveMaxY && _isMoveVertical)
        MoveVertical();
}

Engine::Vector2 CameraFollower::InitStartPosition(Engine::Transform& target)
{
    const Engine::Vector3 position = target.position();
    // `camXSmooth` is added on both axes: a target at (10, 2) with the default 3 and no offset
    // gives (13, 5). The camera itself does not move.
    _startPositionForTarget = { position.x + camXSmooth + offset.x, position.y + camXSmooth + offset.y };
    return _startPositionForTarget;
}

void CameraFollower::OnStart()
{
    if (_targer)
        Init();
}

void CameraFollower::OnLateFrame()
{
    if (!_targer)
        return;
    MoveHorizontal();
    MoveVertical();
}

void CameraFollower::MoveHorizontal()
{
    const Engine::SceneObject* target = _targer.Get();
    if (!_isMoveHorizontal || target == nullptr)
        return;
    Engine::Transform& camera = *GetTransform();
    const float x = target->GetTransform()->position().x + camXSmooth + offset.x;
    camera.SetPosition({ x, camera.position().y, kCameraZ });
}

void CameraFollower::MoveVertical()
{
    const Engine::SceneObject* target = _targer.Get();
    if (!_isMoveVertical || target == nullptr)
        return;
    Engine::Transform& camera = *GetTransform();
    const float y = target->GetTransform()->position().y + camXSmooth + offset.y;
    camera.SetPosition({ camera.position().x, y, kCameraZ });
}

} // namespace DorloBus::Runner
