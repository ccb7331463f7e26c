#pragma once
// The callback type of the audio's completion and stop actions, and how two of them combine into
// one (as a multicast callback: the first, then the second). A callback bound to a component that
// has been destroyed is skipped.
#include "core/utility/Delegate.h"

namespace QEV::Audio {

using AudioAction = Delegate<void()>;

// `first` followed by `second`; either may be null (the other is answered as it is).
AudioAction CombineActions(const AudioAction& first, const AudioAction& second);

// Calls the action unless it is null or its target is gone.
void CallAction(const AudioAction& action);

} // namespace QEV::Audio
