#pragma once
// ParticleSystem: an effect that emits while it plays. Headless, it keeps only what the game
// reads and sets: playing or stopped, its time, its duration and whether it loops. Play starts it
// from the beginning (the systems on child objects too, unless asked otherwise); a system that
// does not loop stops by itself once its duration has passed. Time advances in frame phase 7 in
// scaled time while the component is enabled and its object active. With playOnAwake it starts
// when it is created.
#include "platform/engine/AnimatedComponents.h"
#include "platform/engine/Component.h"

namespace Engine {

class ParticleSystem : public Component, private IAnimatedComponent {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Removes what was emitted; a playing system plays on.
    void Clear(bool withChildren = true);
    bool isPlaying() const { return _playing; }
    bool isStopped() const { return !_playing; }
    float time() const { return _time; }
    // How many times Play started it (what tests and the renderer read as "emitted").
    int playCount() const { return _playCount; }

    float duration { 5.0f };
    bool loop { true };
    bool playOnAwake { false };

protected:
    void OnCreate() override;

private:
    void AdvanceAnimation(float dt) override;
    template <class Action>
    void ForSystems(bool withChildren, Action action);

    bool _playing { false };
    float _time { 0.0f };
    int _playCount { 0 };
};

} // namespace Engine
