#pragma once
// AudioToggle: the settings toggle for the master sound, vibration or the mute of one group. Its
// on state means "muted" or "off". On every enable it shows the current state without acting on
// it (active is false meanwhile); a later change of the toggle switches:
//   Sounds: the master volume 0 or 1, stored;   Vibro: vibration, stored (Android only);
//   FX, Music, Voice: that group's mute, not stored;   MusicDeprecated: nothing.
// A MusicDeprecated toggle, and a Vibro toggle off Android, deactivate their object at creation.
// Lives with its object.
#include "core/ui/ToggleButton.h"

namespace QEV::Audio {

class AudioToggle : public ToggleButton {
public:
    enum class Toggles : int {
        MusicDeprecated = 0,
        Sounds = 1,
        Vibro = 2,
        FX = 3,
        Music = 4,
        Voice = 5,
    };

    Toggles ToggleType { Toggles::Sounds };
    // False until the toggle shows the current state; changes are ignored while false.
    bool active { false };

    void OnCreate() override;
    void OnEnable() override;
    void OnValueChanged(bool on) override;

    // Whether the toggle of that kind shows "on" (muted, off) now.
    static bool IsShownOn(Toggles type);
};

} // namespace QEV::Audio
