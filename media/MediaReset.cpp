/*
 * Hands the engine one reset handler, however often registration is asked for; it resets the audio
 * controller first, then the vibration.
 */
#include "media/MediaReset.h"

#include "media/audio/AudioControllerBase.h"
#include "media/audio/Vibration.h"
#include "platform/engine/Engine.h"

#include <mutex>

namespace QEV {

void RegisterMediaResetHandler()
{
    static std::once_flag registered;
    std::call_once(registered, [] { Engine::RegisterResetHandler(&ResetMediaState); });
}

void ResetMediaState()
{
    Audio::AudioControllerBase::Reset();
    Vibration::Reset();
}

} // namespace QEV
