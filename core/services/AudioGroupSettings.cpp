/*
 * Builds audio group records and supplies the fallback names for groups known only by their index.
 */
#include "core/services/AudioGroupSettings.h"

#include <utility>

namespace QEV::Audio {

// Leaves the name empty; a caller that needs one can take it from GetDefaultNameGroup.
AudioGroupSettings::AudioGroupSettings(bool isMusicLike, bool isSoloGroup, float volume_multiplier)
    : isMusicLike(isMusicLike)
    , isSoloGroup(isSoloGroup)
    , volume_multiplier(volume_multiplier)
{
}

AudioGroupSettings::AudioGroupSettings(std::string name, bool isMusicLike, bool isSoloGroup, float volume_multiplier)
    : name(std::move(name))
    , isMusicLike(isMusicLike)
    , isSoloGroup(isSoloGroup)
    , volume_multiplier(volume_multiplier)
{
}

std::string AudioGroupSettings::GetDefaultNameGroup(int index)
{
    switch (index) {
    case FX: return "FX";
    case VOICE: return "VOICE";
    case MUSIC: return "MUSIC";
    }
    // Covers every other value, negative ones included: 5 gives "Id 5".
    return "Id " + std::to_string(index);
}

} // namespace QEV::Audio
