/*
 * Hooks the media module into the program by registering its reset handler and its mute-music
 * entry for the hidden menu.
 */
#include "media/MediaRegistration.h"

#include "core/ui/HiddenMenuExtensions.h"
#include "media/MediaReset.h"
#include "media/audio/AudioControllerBase.h"

namespace QEV {

void RegisterMedia()
{
    RegisterMediaResetHandler();
    Utility::HiddenMenuExtensions::Register(Utility::HiddenMenuExtension::Utility, 0,
        "AudioControllerBase::AddMuteMusicToHiddenMenu", &Audio::AudioControllerBase::AddMuteMusicToHiddenMenu);
}

} // namespace QEV
