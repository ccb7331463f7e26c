/*
 * Runs an effect as a clock only: Play rewinds and starts it, and AdvanceAnimation moves it on by
 * dt until Stop or the end of a non-looping run. The component is listed in AnimatedComponents
 * from construction to destruction.
 */
#include "platform/engine/ParticleSystem.h"

#include "platform/engine/SceneObject.h"

#include <cmath>

namespace Engine {

ParticleSystem::ParticleSystem() { AnimatedComponents::Add(this, this); }

ParticleSystem::~ParticleSystem() { AnimatedComponents::Remove(this); }

void ParticleSystem::OnCreate()
{
    // Starts this system alone, since each child system has its own playOnAwake to decide by.
    if (playOnAwake)
        Play(false);
}

template <class Action>
void ParticleSystem::ForSystems(bool withChildren, Action action)
{
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true))
        action(*system);
}

void ParticleSystem::Play(bool withChildren)
{
    ForSystems(withChildren, [](ParticleSystem& system) {
        system._playing = true;
        system._time = 0.0f;
        ++system._playCount;
    });
}

void ParticleSystem::Stop(bool withChildren)
{
    ForSystems(withChildren, [](ParticleSystem& system) { system._playing = false; });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForSystems(withChildren, [](ParticleSystem& system) {
        if (!system._playing)
            system._time = 0.0f;
    });
}

void ParticleSystem::AdvanceAnimation(float dt)
{
    if (!_playing)
        return;
    _time += dt;
    if (loop) {
        // With a duration of 5, a time of 5.2 wraps to 0.2, keeping the overshoot. A zero duration
        // skips the wrap, as fmod by zero gives NaN.
        if (duration > 0.0f && _time >= duration)
            _time = std::fmod(_time, duration);
        return;
    }
    if (_time >= duration) {
        _time = duration;
        _playing = false;
    }
}

} // namespace Engine
