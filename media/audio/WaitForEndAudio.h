#pragma once
// WaitForEndAudio: a wait that lasts while a stream's source plays, is paused, or has not come
// back to its start (sample position not 0). Each frame it also gives the source the time-scaled
// pitch when the group follows the time scale (and the source does not ignore the listener
// pause). A stream or source that is gone ends the wait.
#include "platform/engine/Waits.h"

#include <memory>

namespace QEV::Audio {

class AudioStream;

class WaitForEndAudio final : public Engine::CustomWait {
public:
    explicit WaitForEndAudio(std::weak_ptr<AudioStream> stream);

    bool KeepWaiting() override;

    std::weak_ptr<AudioStream> stream;
};

} // namespace QEV::Audio
