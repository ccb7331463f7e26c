#pragma once
// The tween library's place in the frame loop: one frame animator whose Advance advances every
// tween. The Library owns the single instance, registers it with the engine on Init and on the
// first creation, and again after Engine::Reset; it lives until the process ends.
#include "platform/engine/FrameAnimator.h"

namespace Tween {

class LibraryAnimator final : public Engine::IFrameAnimator {
public:
    void Advance() override;
};

} // namespace Tween
