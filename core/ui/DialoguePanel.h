#pragma once
// DialoguePanel: base of the scene popups. The panel (`pannel`) scales in from 0 to 1 and out
// again over anim_duration of real time, so it works during a user pause, over a dimmed
// full-screen `blocker` whose tap closes it (taps within the animation and one more frame are
// ignored). Every panel starts hidden (start hook). With contains_external_links it is an ordered
// view (OrderedViewsManager) at order_of_view while shown: covered, it closes
// (disable_on_overlap_view) or hides until uncovered. OnVisibleChanged hears every switch of the
// panel's objects. The scale animation runs on this component (it stops when its object is
// deactivated). Lives with its object.
#include "core/ui/IOrderedView.h"
#include "core/ui/PointerClickHandler.h"
#include "core/utility/Delegate.h"
#include "core/utility/PlainEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Waits.h"

namespace QEV {

class DialoguePanel : public Engine::Component, public IOrderedView {
public:
    using Action = Delegate<void()>;

    // ---- Scene-set ----------------------------------------------------------------------------
    Engine::Handle<Engine::RectTransform> pannel;
    Engine::Handle<Engine::SceneObject> blocker;
    float anim_duration { 0.2f };
    bool contains_external_links { false };
    bool disable_on_overlap_view { true };
    int order_of_view { 0 };

    // ---- State --------------------------------------------------------------------------------
    PlainEvent<void(bool)> OnVisibleChanged;
    bool pannelVisible { false };
    Engine::Handle<PointerClickHandler> blocker_handler;
    double timeAllowBlocker { 0.0 };
    Engine::RoutineHandle showRoutine;

    bool isVisible() const { return pannelVisible; }

    // ---- Showing ------------------------------------------------------------------------------
    virtual void ShowPannel(bool param, bool use_tween);
    void TogglePannel() { ShowPannel(!isVisible(), true); }
    void OpenSettingsPannel() { ShowPannel(!isVisible(), true); }
    // A tap on the dimmed background: closes the panel.
    virtual void OnBlockerClick() { ShowPannel(false, true); }
    // Honoured only once timeAllowBlocker has passed.
    void BlockerClick(UI::PointerEventData& data);

    virtual void TweenAnimation(bool show, Action complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);
    void ActivateView();
    void DeactivateView();
    void CreateLink();
    void DestroyLink();

    void OnVisibilityChanged(bool visible) override;

protected:
    DialoguePanel() = default;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetScale(float scale);
    float CurrentScale() const;
};

namespace Linker {
class DialoguePanel final : public QEV::DialoguePanel {
};
} // namespace Linker

} // namespace QEV
