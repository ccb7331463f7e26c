/*
 * Shows a particle object where a touch ends. While enabled, the component listens to the shared
 * touch-up event; OnTouchUp turns the gesture into a world point, and GetParticle picks the entry
 * to show there and hides the others.
 */
#include "shell/effects/TouchEffects.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/gestures/TouchGestures.h"

void TouchEffects::OnEnable()
{
    Gestures::TouchGestures::TouchUp().Subscribe(this, &TouchEffects::OnTouchUp);
}

void TouchEffects::OnDisable()
{
    Gestures::TouchGestures::TouchUp().Unsubscribe(this, &TouchEffects::OnTouchUp);
}

void TouchEffects::OnTouchUp(const Gestures::Gesture& gesture)
{
    GetParticle(gesture.TouchToWorldPoint(0.0f));
}

void TouchEffects::GetParticle(Engine::Vector3 position)
{
    if (particles.empty())
        return;
    const int count = static_cast<int>(particles.size());
    int index = Engine::Random::Range(0, count);
    // A pick that is already active gives way to the next entry, wrapping at the end: with 4
    // entries, 3 becomes 0. With a single entry the index stays 0, so that one is simply moved.
    if (const Engine::Transform* picked = particles[static_cast<size_t>(index)].Get();
        picked && picked->GetSceneObject()->ActiveSelf())
        index = (index + 1) % count;

    for (int i = 0; i < count; ++i) {
        Engine::Transform* particle = particles[static_cast<size_t>(i)].Get();
        if (!particle)
            continue;
        if (i == index) {
            // Moved before it is activated, so it never appears at its old place.
            particle->SetPosition(position);
            particle->GetSceneObject()->SetActive(true);
        } else {
            particle->GetSceneObject()->SetActive(false);
        }
    }
}
