#pragma once
// UIPanelBase: base of the game's sliding panels. The moving part (`_panelObj`) slides between a
// hidden and a shown anchored position; listeners hear when a show starts, when a hide starts and
// when a show has finished. Show and hide may interrupt each other at any point: the running
// slide is killed without its completion calls, and the new one slides from wherever the panel
// is. The slide runs in the tween library's default (scaled) time.
//
// The order of calls, which the ride's panels rely on:
//   show start: IsShown true, PanelStartShowing, OnStartShowPanel, onStartMove;
//   show end:   PanelShown, OnPanelShownFully, onCompleteMove;
//   hide start: IsShown false, onStartMove, OnStartHidePanel;
//   hide end:   PanelHidden, onCompleteMove (there is no fully-hidden event).
//
// The scene data below is set before the component's creation hook (by the scene or template).
// Lives with its object; the slide dies with the moving part, and its completion calls are not
// made once this component is gone.
#include "core/utility/Delegate.h"
#include "core/utility/PlainEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenHandle.h"

namespace Game::Base::UI {

class UIPanelBase : public Engine::Component {
public:
    // A caller's action; one bound to a component is skipped once that component is gone.
    using Action = QEV::Delegate<void()>;

    // ---- Scene data -------------------------------------------------------------------------
    Engine::Handle<Engine::RectTransform> _panelObj;
    bool _autoShowOnStart { false };
    Engine::Vector2 _shownPos {};
    Engine::Vector2 _hiddenPos {};
    Tween::Ease _easeShow { Tween::Ease::OutElastic };
    Tween::Ease _easeHide { Tween::Ease::Linear };
    float _tweenShowDuration { 1.0f };
    float _tweenHideDuration { 0.5f };

    // ---- Events -----------------------------------------------------------------------------
    QEV::PlainEvent<void()> OnStartShowPanel;
    QEV::PlainEvent<void()> OnStartHidePanel;
    QEV::PlainEvent<void()> OnPanelShownFully;

    // ---- Showing ----------------------------------------------------------------------------
    void Show() { ShowHide(true, {}, {}); }
    void Hide() { ShowHide(false, {}, {}); }
    virtual void ShowHide(bool _show, Action onStartMove, Action onCompleteMove);

    // True from the moment a show starts, false from the moment a hide starts.
    bool IsShown() const { return _isShown; }
    Engine::RectTransform* PanelObj() const { return _panelObj.Get(); }

    // Waits for the end of the current frame and does nothing more.
    virtual Engine::Routine IeDelayAppear();

    // ---- Editing ----------------------------------------------------------------------------
    // Puts the panel at the shown or hidden position at once.
    void EditorShowHideImmediate(bool show);
    // Store the panel's current anchored position as the hidden or shown position.
    void StoreHiddenPos();
    void StoreShownPos();

    // ---- Hooks ------------------------------------------------------------------------------
    // Puts the panel at its hidden position; shows it when `_autoShowOnStart` is set.
    void OnCreate() override;
    void OnDestroy() override;

protected:
    UIPanelBase() = default;

    virtual void PanelStartShowing() = 0;
    virtual void PanelShown() = 0;
    virtual void PanelHidden() = 0;

    // The running slide, or a dead handle.
    Tween::TweenHandle _tweener;

private:
    void ShowCompleted(const Action& onCompleteMove);
    void HideCompleted(const Action& onCompleteMove);
    // Starts the slide to the position and keeps it; no slide without a moving part.
    void Slide(Engine::Vector2 target, float duration, Tween::Ease ease, bool show, Action onCompleteMove);
    static void Run(const Action& action);

    bool _isShown { false };
};

} // namespace Game::Base::UI
