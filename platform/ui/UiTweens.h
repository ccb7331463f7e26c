#pragma once
// Shortcut tweens of UI values: the colour alpha of a graphic (an Image, a Text) and the alpha of
// a canvas group. Like the transform shortcuts (platform/tween/TransformTweens.h) each starts
// from the value at the tween's start, links to its component and dies with it without running
// OnComplete or OnKill, and allocates nothing per frame. They live beside the UI types because
// the tween library sits below the UI layer.
#include "platform/tween/TweenHandle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Tween {

// The graphic's colour alpha to `alpha` (red, green and blue stay).
TweenHandle FadeTo(UI::Graphic& graphic, float alpha, float duration);
// The canvas group's alpha to `alpha`.
TweenHandle FadeTo(UI::CanvasGroup& group, float alpha, float duration);

} // namespace Tween
