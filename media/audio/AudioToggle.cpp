/*
 * Translates between a toggle and the audio or vibration state it stands for. IsShownOn reads the
 * state and OnValueChanged writes it, so a kind added to one needs its matching case, with the
 * same polarity, in the other. The active flag keeps the read on enable from turning into a write.
 */
#include "media/audio/AudioToggle.h"

#include "media/audio/AudioController.h"
#include "media/audio/Vibration.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"

namespace QEV::Audio {

namespace {

    bool HiddenAtCreation(AudioToggle::Toggles type)
    {
        if (type == AudioToggle::Toggles::MusicDeprecated)
            return true;
        return type == AudioToggle::Toggles::Vibro && !Vibration::IsAllowPlatform(Engine::Application::Platform());
    }

} // namespace

void AudioToggle::OnCreate()
{
    // Returns before ToggleButton::OnCreate, so a hidden toggle skips the base setup.
    if (HiddenAtCreation(ToggleType)) {
        GetSceneObject()->SetActive(false);
        return;
    }
    ToggleButton::OnCreate();
}

void AudioToggle::OnEnable()
{
    // Must be false before SetToggle, whose change could otherwise come back through
    // OnValueChanged and be applied.
    active = false;
    SetToggle(IsShownOn(ToggleType));
    active = true;
}

bool AudioToggle::IsShownOn(Toggles type)
{
    switch (type) {
    case Toggles::Sounds:
        // An exact zero test: a volume of 0.01 still shows the toggle as off.
        return AudioControllerBase::GetVolume() == 0.0f;
    case Toggles::Vibro:
        return !Vibration::IsEnabled();
    case Toggles::FX:
        return AudioController::GetGroup(StreamGroup::FX).IsMuted();
    case Toggles::Music:
        return AudioController::GetGroup(StreamGroup::MUSIC).IsMuted();
    case Toggles::Voice:
        return AudioController::GetGroup(StreamGroup::VOICE).IsMuted();
    case Toggles::MusicDeprecated:
        break;
    }
    return false;
}

void AudioToggle::OnValueChanged(bool on)
{
    if (!active)
        return;
    switch (ToggleType) {
    case Toggles::Sounds:
        AudioControllerBase::Mute(on, true);
        break;
    case Toggles::Vibro:
        // Inverted, because on means that vibration is off.
        Vibration::SetEnabled(!on, true);
        break;
    case Toggles::FX:
        AudioController::MuteStreams(StreamGroup::FX, on, false);
        break;
    case Toggles::Music:
        AudioController::MuteStreams(StreamGroup::MUSIC, on, false);
        break;
    case Toggles::Voice:
        AudioController::MuteStreams(StreamGroup::VOICE, on, false);
        break;
    case Toggles::MusicDeprecated:
        break;
    }
}

} // namespace QEV::Audio
