#pragma once
// SpongeTool: the sponge that wipes window dirt (scene component on the sponge, with its trigger
// collider). A touch start on the sponge captures it; while captured it follows the pointer, and
// every item tagged "Dirt" that it enters is asked to Clean (window dirt plays the wiping
// particles until the sponge leaves it). A touch up on the sponge slides it home.
//
// The pulse (AnimateScale) is an endless sequence kept in _scaleSequence; a new pulse, a touch
// and DisableScale kill the one that runs, so pulses never stack. Touch events are subscribed
// while the sponge is enabled; its tweens die with it.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Vector.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"

namespace Gestures {
class Gesture;
}

class SpongeTool : public Engine::Component {
public:
    // ---- Scene data -------------------------------------------------------------------------
    bool isCaptured { false };
    // Played while wiping.
    Engine::Handle<Engine::ParticleSystem> _particle;
    Engine::Vector3 _defaultSize { 0.6f, 0.65f, 0.0f };
    Engine::Vector3 _scaleVector { 0.8f, 0.8f, 0.0f };
    // The current pulse.
    Tween::SequenceHandle _scaleSequence;

    // ---- Sponge -----------------------------------------------------------------------------
    // Starts the pulse: to _scaleVector in 0.4 s four times there and back, a 2 s pause, again
    // and again. The pulse that ran before is killed first.
    void AnimateScale();
    // Stops the current pulse.
    void DisableScale();
    // Slides home (local origin) in 0.2 s.
    void MoveBack();

    // ---- Touch handlers ---------------------------------------------------------------------
    void OnTouchStart(const Gestures::Gesture& gesture);
    void OnTouchUp(const Gestures::Gesture& gesture);

    // ---- Hooks ------------------------------------------------------------------------------
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnTriggerExit(Engine::Collider2D& other) override;

private:
    Tween::TweenHandle _moveTween;
    Tween::TweenHandle _sizeTween;
};
