#include "platform/skeleton/TrackEntry.h"

#include "platform/engine/Log.h"

#include <cmath>

namespace Skeleton {

TrackEntry::TrackEntry(std::string animationName, float animationDuration, bool loop)
    : _animationName(std::move(animationName))
    , _animationDuration(animationDuration)
    , _loop(loop)
{
}

void TrackEntry::SetTrackTime(float seconds)
{
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Engine::Log::Error("Skeleton: track time " + std::to_string(seconds) + " for \"" + _animationName
            + "\" is refused (0 or more is needed)");
        return;
    }
    _trackTime = seconds;
    // A clip that does not loop completes when it reaches its end in play; a jump only moves it.
    _completed = !_loop && seconds >= _animationDuration;
}

void TrackEntry::SetTimeScale(float scale)
{
    if (!std::isfinite(scale)) {
        Engine::Log::Error("Skeleton: a time scale that is not finite is refused for \"" + _animationName + "\"");
        return;
    }
    _timeScale = scale;
}

} // namespace Skeleton
