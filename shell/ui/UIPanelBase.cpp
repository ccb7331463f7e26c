/*
 * Moves a panel between two stored positions and tells the derived class and the listeners about
 * the stages. ShowHide replaces the running slide, and Slide attaches a callback that leads to
 * ShowCompleted or HideCompleted. Both work on the one kept tween, so a slide that was replaced or
 * killed on destruction reports no end.
 */
#include "shell/ui/UIPanelBase.h"

#include "platform/engine/Log.h"
#include "platform/engine/Waits.h"
#include "platform/tween/TransformTweens.h"

namespace Game::Base::UI {

void UIPanelBase::OnCreate()
{
    if (Engine::RectTransform* panel = _panelObj.Get())
        panel->SetAnchoredPosition(_hiddenPos);
    else
        Engine::Log::Error("UIPanelBase: no panel to move on " + name());
    // The show starts inside creation, so a listener that connects later misses this
    // OnStartShowPanel.
    if (_autoShowOnStart)
        ShowHide(true, {}, {});
}

void UIPanelBase::OnDestroy()
{
    _tweener.Kill(false);
}

void UIPanelBase::ShowHide(bool _show, Action onStartMove, Action onCompleteMove)
{
    _tweener.Kill(false);
    _tweener = {};
    if (_show) {
        _isShown = true;
        // Started before the hooks run, so a hook that calls Hide finds this slide in _tweener and
        // kills it.
        Slide(_shownPos, _tweenShowDuration, _easeShow, true, std::move(onCompleteMove));
        PanelStartShowing();
        OnStartShowPanel.Invoke();
        Run(onStartMove);
    } else {
        _isShown = false;
        Run(onStartMove);
        OnStartHidePanel.Invoke();
        Slide(_hiddenPos, _tweenHideDuration, _easeHide, false, std::move(onCompleteMove));
    }
}

void UIPanelBase::Slide(Engine::Vector2 target, float duration, Tween::Ease ease, bool show, Action onCompleteMove)
{
    Engine::RectTransform* panel = _panelObj.Get();
    // No panel means no tween, so onCompleteMove and the end hooks don't run, though the start
    // calls do.
    if (!panel)
        return;
    Engine::Handle<UIPanelBase> self(this);
    _tweener = Tween::AnchoredPositionTo(*panel, target, duration)
                   .SetEase(ease)
                   .OnComplete([self, show, onCompleteMove = std::move(onCompleteMove)] {
                       UIPanelBase* base = self.Get();
                       if (!base)
                           return;
                       if (show)
                           base->ShowCompleted(onCompleteMove);
                       else
                           base->HideCompleted(onCompleteMove);
                   });
}

void UIPanelBase::ShowCompleted(const Action& onCompleteMove)
{
    PanelShown();
    OnPanelShownFully.Invoke();
    Run(onCompleteMove);
}

void UIPanelBase::HideCompleted(const Action& onCompleteMove)
{
    PanelHidden();
    Run(onCompleteMove);
}

void UIPanelBase::Run(const Action& action)
{
    // Show and Hide pass empty actions, which are skipped here.
    if (action.IsAlive())
        action();
}

Engine::Routine UIPanelBase::IeDelayAppear()
{
    co_yield Engine::WaitForEndOfFrame {};
}

// Leaves _isShown, the events and a running slide untouched.
void UIPanelBase::EditorShowHideImmediate(bool show)
{
    if (Engine::RectTransform* panel = _panelObj.Get())
        panel->SetAnchoredPosition(show ? _shownPos : _hiddenPos);
}

void UIPanelBase::StoreHiddenPos()
{
    if (Engine::RectTransform* panel = _panelObj.Get())
        _hiddenPos = panel->anchoredPosition();
}

void UIPanelBase::StoreShownPos()
{
    if (Engine::RectTransform* panel = _panelObj.Get())
        _shownPos = panel->anchoredPosition();
}

} // namespace Game::Base::UI
