/*
 * Plays the click sound and then vibrates, without looking at the result of the play request.
 */
#include "media/audio/ButtonClickSound.h"

#include "core/services/QEVSettings.h"
#include "media/audio/AudioControllerBase.h"
#include "media/audio/StreamGroup.h"
#include "media/audio/Vibration.h"

#include <string>
#include <vector>

namespace QEV {

void ButtonClickSound::Play()
{
    // The sound name is read from the settings on each call and passed as a list of one.
    Audio::AudioControllerBase::Play(std::vector<std::string> { QEVSettings::settings().click_btn_sound })
        .IgnorePause(true)
        .Group(GroupIndex(StreamGroup::FX))
        .Start();
    Vibration::Vibrate(click_vibration_ms);
}

void ButtonClickSound::OnPointerClick(UI::PointerEventData&) { Play(); }

} // namespace QEV
