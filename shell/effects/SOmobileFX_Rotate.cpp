/*
 * Turns the object by one frame's share of rotation: 90 degrees per second over 0.02 s gives 1.8.
 */
#include "shell/effects/SOmobileFX_Rotate.h"

#include "platform/engine/Time.h"

void SOmobileFX_Rotate::OnFrame()
{
    if (Engine::Transform* transform = singleTransform())
        RotateSelf(*transform, rotation * Engine::Time::deltaTime());
}
