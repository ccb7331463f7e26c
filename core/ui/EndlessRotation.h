#pragma once
// EndlessRotation: turns its object by a fixed rotation every frame, about its own axes. The
// speed is in degrees per frame (not per second) about x, y and z, so it turns on during a pause.
// Lives with its object.
#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"

namespace QEV {

class EndlessRotation : public Engine::Component {
public:
    Engine::Vector3 current_speed { 0.0f, 0.0f, 1.0f };
    // Run-time: the rotation of one frame.
    Engine::Quaternion rotate_per_frame {};

    Engine::Vector3 speed() const { return current_speed; }
    void SetSpeed(Engine::Vector3 value);

    void OnCreate() override;
    void OnFrame() override;
};

} // namespace QEV
