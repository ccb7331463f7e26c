/*
 * Both fades hand the tween library a component with its alpha getter and setter; the overloads
 * differ only in the type they bind.
 */
#include "platform/ui/UiTweens.h"

#include "platform/tween/Library.h"

namespace Tween {

TweenHandle FadeTo(UI::Graphic& graphic, float alpha, float duration)
{
    return Library::To(graphic, &UI::Graphic::alpha, &UI::Graphic::SetAlpha, alpha, duration);
}

TweenHandle FadeTo(UI::CanvasGroup& group, float alpha, float duration)
{
    return Library::To(group, &UI::CanvasGroup::alpha, &UI::CanvasGroup::SetAlpha, alpha, duration);
}

} // namespace Tween
