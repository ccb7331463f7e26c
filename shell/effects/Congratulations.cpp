/*
 * Runs the celebration on the most recently created overlay. The static Show finds it through the
 * weak instance handle and passes the callback to Celebrate, which starts sound, figure and
 * particles together. The callback travels on into the tween's completion, so it runs after the
 * figure has landed.
 */
#include "shell/effects/Congratulations.h"

#include "media/audio/AudioController.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/MoveTweens.h"

namespace QEVStudio {

void Congratulations::OnCreate()
{
    instance = this;
}

void Congratulations::Show(std::function<void()> callback)
{
    Congratulations* celebration = instance.Get();
    // The handle may still resolve while the object is being destroyed, so a dying overlay is
    // turned away too.
    if (!celebration || celebration->IsDying()) {
        Engine::Log::Warning("Congratulations: Show was asked for, but no celebration is in the scene");
        return;
    }
    celebration->Celebrate(std::move(callback));
}

void Congratulations::Celebrate(std::function<void()> callback)
{
    QEV::AudioController::PlaySound("Winner", QEV::StreamGroup::FX, 1.0f, false);
    if (Engine::Transform* container = m_Container.Get())
        container->GetSceneObject()->SetActive(true);
    if (Skeleton::SkeletonAnimation* figure = m_Animation.Get()) {
        figure->animationState().SetAnimation(0, "FlyingUp", true);
        // The tween finishes seconds later, when the figure may be gone; the weak handle lets the
        // completion skip the idle clip and still run the callback.
        Engine::Handle<Skeleton::SkeletonAnimation> landed = figure;
        Tween::MoveTweens::LocalMoveY(*figure->GetTransform(), 0.0f, FlyDuration)
            .OnComplete([landed, callback = std::move(callback)] {
                if (Skeleton::SkeletonAnimation* skeleton = landed.Get())
                    skeleton->animationState().SetAnimation(0, "Idle", true);
                if (callback)
                    callback();
            });
    }
    // The particles start along with the flight, not on landing.
    for (const Engine::Handle<Engine::ParticleSystem>& particles : m_Particles) {
        if (Engine::ParticleSystem* system = particles.Get())
            system->Play();
    }
}

} // namespace QEVStudio
