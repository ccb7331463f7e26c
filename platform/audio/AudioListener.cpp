/*
 * Sets the master volume; NaN is tested first because the comparisons in clamp would let it
 * through.
 */
#include "platform/audio/AudioListener.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioListener::SetVolume(float volume)
{
    if (std::isnan(volume)) {
        Log::Warning("AudioListener: a volume that is not a number is refused");
        return;
    }
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

} // namespace Engine
