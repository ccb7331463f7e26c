#pragma once
// TweenDefaults: the start-up hook that sets the tweening library's defaults, and the pause
// handler that stops the running tweens while the game is paused and plays them again after.
#include "platform/tween/TweenHandle.h"

#include <optional>
#include <vector>

namespace QEV {

class TweenDefaults {
public:
    TweenDefaults() = delete;

    // Start-up hook of the after-scene wave (gated by the start-up switch).
    static void InitDefault();
    // Handler of PauseManager's pause event.
    static void OnPause(bool paused);

    // The tweens that the last pause stopped, or empty (null) when none is stored.
    static inline std::optional<std::vector<Tween::TweenHandle>> paused_tweens;

    static constexpr int TweensCapacity = 200;
    static constexpr int SequencesCapacity = 10;
};

} // namespace QEV
