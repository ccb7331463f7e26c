#pragma once
// CameraFollower: keeps the camera at its target plus a fixed lead (scene component on the
// camera). In its late-frame hook, while a target is set, the camera's x follows the target's x
// (when horizontal follow is on) and then its height follows the target's height (when vertical
// follow is on), each plus `camXSmooth` and the offset, with z at -10. It does not ease.
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"

namespace DorloBus::Runner {

class CameraFollower : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> _targer;
    Engine::Handle<Engine::Camera> _camera;
    float camXSmooth { 3.0f };
    Engine::Vector2 offset {};
    bool _isMoveHorizontal { false };
    bool _isMoveVertical { false };
    bool haveMaxY { false };
    // Scene values of the camera rig that the follow does not read.
    float maxY { 0.0f };
    float _leftDeadZone { 0.0f };
    float _YDead { 0.0f };
    float _lastPointY { 0.0f };

    // Both set the target and run Init.
    void SetTarget(Engine::SceneObject& target);
    void SetFollowTarget(Engine::SceneObject& target);
    // With a height limit and vertical follow: one vertical move.
    void Init();
    // Stores and answers the target's position plus the lead and offset on both axes.
    Engine::Vector2 InitStartPosition(Engine::Transform& target);
    Engine::Vector2 StartPositionForTarget() const { return _startPositionForTarget; }
    void MoveHorizontal();
    void MoveVertical();

    void OnStart() override;
    void OnLateFrame() override;

private:
    Engine::Vector2 _startPositionForTarget {};
};

} // namespace DorloBus::Runner
