#pragma once
// TransitionKit: the single runner of the screen-transition kind. Headless, it draws nothing and
// loads no scene: StartTransition records the effect (kind, settings, next scene, duration) as
// the one running for its duration of unscaled time, and keeps every started effect in order
// for tests. Engine::Reset forgets them. Main thread only.
#include "platform/transitions/TransitionEffect.h"

#include <vector>

namespace Transitions {

class TransitionKit {
public:
    TransitionKit() = delete;

    static void StartTransition(const TransitionEffect& effect);

    // The effect started last while its duration has not passed, or null.
    static const TransitionEffect* Running();
    // Every effect started since the last Engine::Reset, oldest first.
    static const std::vector<TransitionEffect>& Started();
};

} // namespace Transitions
