/*
 * Looks the group up again on each call, so the answers follow later mute, volume and solo
 * changes.
 */
#include "media/audio/Common.h"

#include "media/audio/AudioController.h"

namespace QEV::Audio {

bool Common::IsMusicLikeGroup(StreamGroup group) { return AudioController::GetGroup(group).IsMusicLike(); }

bool Common::IsGroupSettingsMuted(StreamGroup group)
{
    // A VOICE group not marked music-like follows the FX mute, whatever its own mute says.
    const StreamGroup shown = IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX;
    return AudioController::GetGroup(shown).IsMuted();
}

float Common::GetGroupVolume(StreamGroup group) { return AudioController::GetGroup(group).Volume(); }

bool Common::IsSoloGroup(StreamGroup group) { return AudioController::GetGroup(group).Solo(); }

} // namespace QEV::Audio
