/*
 * Replaces an unusable length by 0 and an unusable rate by 44100, then counts whole samples: 0.25
 * seconds at 44100 gives 11025.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <utility>

namespace Engine {

AudioClip::AudioClip(std::string name, float length, int32_t frequency)
    : _name(std::move(name))
    , _length(std::isfinite(length) && length > 0.0f ? length : 0.0f)
    , _frequency(frequency > 0 ? frequency : 44100)
    , _samples(static_cast<int64_t>(std::floor(double(_length) * double(_frequency))))
{
}

} // namespace Engine
