/*
 * Runs the confirm button's pulse as one endless sequence, 4 x 0.4 + 2 = 3.6 s per round.
 */
#include "shell/ui/WarningButtonConfirm.h"

#include "platform/tween/Library.h"
#include "platform/tween/TransformTweens.h"

void WarningButtonConfirm::AnimateScale()
{
    // Must come before the read below, or a half-grown scale would become the rest scale.
    StopScale();
    _restScale = GetTransform()->localScale();
    sequence = Tween::Library::Sequence()
                   .Append(Tween::ScaleTo(*GetTransform(), _scaleVector, PulseLegDuration)
                               .SetLoops(PulseLegs, Tween::LoopType::Yoyo))
                   .AppendInterval(PulseRest);
    sequence.SetLoops(-1);
}

void WarningButtonConfirm::StopScale()
{
    if (!sequence.IsActive())
        return;
    sequence.Kill(false);
    sequence = {};
    GetTransform()->SetLocalScale(_restScale);
}
