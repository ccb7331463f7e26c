#pragma once
// Congratulations: the celebration overlay. Show plays the sound "Winner", shows m_Container,
// flies the figure (m_Animation, clip "FlyingUp") down to local height 0 over 3 s, then lets it
// idle ("Idle") and runs the callback; every particle system of m_Particles starts. Show is
// static and uses `instance`, the last one created: a weak handle that reads null once that one
// is destroyed. With no celebration in the scene Show logs a warning and does nothing (the
// callback does not run). Lives with its object.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <functional>
#include <vector>

namespace QEVStudio {

class Congratulations final : public Engine::Component {
public:
    static inline Engine::Handle<Congratulations> instance {};

    // ---- Scene data -------------------------------------------------------------------------
    Engine::Handle<Engine::Transform> m_Container;
    Engine::Handle<Skeleton::SkeletonAnimation> m_Animation;
    std::vector<Engine::Handle<Engine::ParticleSystem>> m_Particles;

    // ---- Celebrating ------------------------------------------------------------------------
    static void Show() { Show(nullptr); }
    static void Show(std::function<void()> callback);

    // Seconds the figure takes to fly down.
    static constexpr float FlyDuration { 3.0f };

    void OnCreate() override;

private:
    void Celebrate(std::function<void()> callback);
};

} // namespace QEVStudio
