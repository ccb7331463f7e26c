/*
 * Shows and hides a popup through ShowPannel, which takes an immediate or an animated path. Both
 * keep the panel's scale, the active state of its objects and its entry in the ordered views in
 * step. Opening links and activates before the animation; an animated close undoes both at its
 * end, so pannelVisible is already false while the panel still shrinks.
 */
#include "core/ui/DialoguePanel.h"

#include "core/services/DoSmoothInstruction.h"
#include "core/ui/OrderedViewsManager.h"
#include "platform/engine/Time.h"

#include <memory>

namespace QEV {

void DialoguePanel::OnCreate()
{
    if (Engine::SceneObject* object = blocker.Get()) {
        PointerClickHandler* handler = object->GetComponent<PointerClickHandler>();
        blocker_handler = handler ? handler : object->AddComponent<PointerClickHandler>();
    }
}

void DialoguePanel::OnStart()
{
    ShowPannel(false, false);
}

void DialoguePanel::OnEnable()
{
    if (PointerClickHandler* handler = blocker_handler.Get())
        handler->SubscribeClick(PointerClickHandler::Handler(this, &DialoguePanel::BlockerClick));
}

void DialoguePanel::OnDisable()
{
    if (PointerClickHandler* handler = blocker_handler.Get())
        handler->UnsubscribeClick(PointerClickHandler::Handler(this, &DialoguePanel::BlockerClick));
    DestroyLink();
}

void DialoguePanel::OnDestroy()
{
    // A panel destroyed while shown leaves no node behind in the ordered views.
    if (contains_external_links)
        OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::BlockerClick(UI::PointerEventData&)
{
    if (timeAllowBlocker < Engine::Time::unscaledTime())
        OnBlockerClick();
}

void DialoguePanel::ShowPannel(bool show, bool use_tween)
{
    pannelVisible = show;
    // Shown at 10.0 with a duration of 0.2 and a frame of 0.016, the panel accepts blocker taps
    // only after 10.216.
    timeAllowBlocker = Engine::Time::unscaledTime() + anim_duration + Engine::Time::unscaledDeltaTime();
    if (IsDying())
        return;
    // Stopping the old animation keeps two from writing the scale at once, and keeps an
    // interrupted close from deactivating a panel that was reopened.
    StopRoutine(showRoutine);
    showRoutine = {};
    if (!use_tween) {
        NoTweenAction(show);
    } else if (show) {
        CreateLink();
        ActivatePanelObjects(true);
        TweenAnimation(true, {});
    } else {
        TweenAnimation(false, Action(this, &DialoguePanel::DeactivateView));
    }
}

void DialoguePanel::TweenAnimation(bool show, Action complete)
{
    // No animation is started on an inactive object, so the completion runs at once; otherwise a
    // close would never reach DeactivateView.
    if (IsDying() || !GetSceneObject()->ActiveInHierarchy()) {
        if (!complete.IsNull())
            complete();
        return;
    }
    // Starts from the present scale, so a panel reversed at 0.4 moves on from 0.4 without a jump,
    // though still over the full anim_duration.
    auto scale = std::make_shared<DoSmoothInstruction>(CurrentScale(), show ? 1.0f : 0.0f, anim_duration,
        Delegate<void(float)>(this, &DialoguePanel::SetScale));
    scale->SetUnscaleTime(true);
    if (!complete.IsNull())
        scale->OnComplete(complete);
    showRoutine = StartRoutine(scale);
}

void DialoguePanel::NoTweenAction(bool show)
{
    if (show) {
        SetScale(1.0f);
        CreateLink();
        ActivatePanelObjects(true);
    } else {
        SetScale(0.0f);
        DestroyLink();
        ActivatePanelObjects(false);
    }
}

void DialoguePanel::ActivateView()
{
    CreateLink();
    ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView()
{
    DestroyLink();
    ActivatePanelObjects(false);
}

void DialoguePanel::ActivatePanelObjects(bool active)
{
    if (Engine::RectTransform* rect = pannel.Get())
        rect->GetSceneObject()->SetActive(active);
    if (Engine::SceneObject* object = blocker.Get())
        object->SetActive(active);
    OnVisibleChanged.Invoke(active);
}

void DialoguePanel::CreateLink()
{
    if (contains_external_links)
        OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink()
{
    if (contains_external_links)
        OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::OnVisibilityChanged(bool visible)
{
    // Hiding this way leaves pannelVisible and the ordered-view entry untouched, so a later call
    // with true can bring the panel back. In the closing mode, true does nothing.
    if (!disable_on_overlap_view)
        ActivatePanelObjects(visible);
    else if (!visible)
        ShowPannel(false, true);
}

void DialoguePanel::SetScale(float scale)
{
    if (Engine::RectTransform* rect = pannel.Get())
        rect->SetLocalScale({ scale, scale, scale });
}

float DialoguePanel::CurrentScale() const
{
    const Engine::RectTransform* rect = pannel.Get();
    return rect ? rect->localScale().x : 0.0f;
}

} // namespace QEV
