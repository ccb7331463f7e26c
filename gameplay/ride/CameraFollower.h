#pragma once
// CameraFollower: keeps the camera at its target plus a fixed lead (scene component on the
// camera).
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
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
};

} // namespace DorloBus::Runner
