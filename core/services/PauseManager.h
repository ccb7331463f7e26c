#pragma once
// PauseManager: the game's one global pause. For now it carries the pause event that services
// follow (the tweening defaults pause and resume their tweens on it); the pause state itself,
// the time scale and the application-pause rules join it with the pause and application-event
// services.
#include "core/utility/SafeEvent.h"

namespace QEV {

class PauseManager {
public:
    PauseManager() = delete;

    // Raised with true when the game pauses and with false when it resumes.
    static inline SafeEvent<void(bool)> pauseEvent;
    static SafeEvent<void(bool)>& OnPause() { return pauseEvent; }
};

} // namespace QEV
