/*
 * Multiplies a precomputed one-frame rotation into the object's local rotation on every frame.
 */
#include "core/ui/EndlessRotation.h"

#include "platform/engine/Transform.h"

namespace QEV {

void EndlessRotation::SetSpeed(Engine::Vector3 value)
{
    current_speed = value;
    rotate_per_frame = Engine::Quaternion::Euler(current_speed);
}

void EndlessRotation::OnCreate()
{
    // Covers a current_speed written directly to the field, since otherwise only SetSpeed
    // refreshes the rotation.
    rotate_per_frame = Engine::Quaternion::Euler(current_speed);
}

void EndlessRotation::OnFrame()
{
    Engine::Transform* transform = GetTransform();
    Engine::Quaternion local = Engine::Quaternion::Euler(transform->localEulerAngles());
    transform->SetLocalEulerAngles((local * rotate_per_frame).EulerAngles());
}

} // namespace QEV
