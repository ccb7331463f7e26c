/*
 * Starts the animation of animatedObject if that object still exists, and in either case destroys
 * its own scene object after DestroyDelay.
 */
#include "shell/effects/SOMobileFXFlyOutGUI.h"

#include "platform/engine/Animation.h"
#include "platform/engine/Objects.h"

void SOMobileFXFlyOutGUI::FlyOutEnded()
{
    if (Engine::SceneObject* object = animatedObject.Get()) {
        if (auto* animation = object->GetComponent<Engine::Animation>())
            animation->Play();
    }
    Engine::Destroy(GetSceneObject(), DestroyDelay);
}
