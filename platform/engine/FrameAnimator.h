#pragma once
// A platform kind that animates (tweens, skeletons, gestures, audio playback) registers one
// IFrameAnimator with the frame loop (Engine::RegisterAnimator); its Advance runs once per frame
// in phase 7, after routines and before late-frame hooks, in registration order. Read Time for
// the frame's delta. The registrant keeps the object alive and unregisters it before it dies.
namespace Engine {

class IFrameAnimator {
public:
    virtual ~IFrameAnimator() = default;
    // One frame of animation. An exception is logged and the other animators still run.
    virtual void Advance() = 0;
};

} // namespace Engine
