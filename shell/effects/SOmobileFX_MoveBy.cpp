/*
 * Moves the object by one frame's share of moveby: 3 units per second over 0.02 s gives 0.06.
 */
#include "shell/effects/SOmobileFX_MoveBy.h"

#include "platform/engine/Time.h"

void SOmobileFX_MoveBy::OnFrame()
{
    if (Engine::Transform* transform = singleTransform())
        TranslateSelf(*transform, moveby * Engine::Time::deltaTime());
}
