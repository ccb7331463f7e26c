#pragma once
// Common: small questions about the sound groups by their StreamGroup name. Unguarded like the
// facade: a group that the settings record did not build throws std::out_of_range.
#include "media/audio/StreamGroup.h"

namespace QEV::Audio {

class Common {
public:
    Common() = delete;

    static bool IsMusicLikeGroup(StreamGroup group);
    // The two switches of a settings screen: the MUSIC group's mute for a music-like group, else
    // the FX group's.
    static bool IsGroupSettingsMuted(StreamGroup group);
    static float GetGroupVolume(StreamGroup group);
    static bool IsSoloGroup(StreamGroup group);
};

} // namespace QEV::Audio
