/*
 * Chains two callbacks by value and checks each target only when the chain runs, so one dead
 * target does not silence the other.
 */
#include "media/audio/AudioAction.h"

namespace QEV::Audio {

AudioAction CombineActions(const AudioAction& first, const AudioAction& second)
{
    if (!first)
        return second;
    if (!second)
        return first;
    return AudioAction([first, second] {
        CallAction(first);
        CallAction(second);
    });
}

void CallAction(const AudioAction& action)
{
    if (action && action.IsAlive())
        action();
}

} // namespace QEV::Audio
