#pragma once
// ServiceFade: the screen fade, a full-screen layer on the service canvas made from the template
// "FadeScreen" (first child of the canvas). It darkens and brightens the screen in unscaled time,
// so it also runs while the game is paused, and carries the loading elements (the template's
// direct children). Its object is inactive while the screen is fully visible.
//
// At most one fade runs; a new fade, SetAlpha or FinishJob ends the running one first and runs
// that fade's callback at once. Fade receivers hear when a fade towards dark (above 0.9) starts
// and when a fade towards clear (below 0.01) ends. Without the template only the receivers and
// the callback run, so scene switches still go on. Main thread only.
#include "core/services/AgentObject.h"
#include "core/services/IFadeCallbackReceiver.h"
#include "core/utility/Delegate.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ObjectId.h"
#include "platform/engine/Waits.h"
#include "platform/ui/Color.h"

#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
}
namespace UI {
class CanvasGroup;
class Graphic;
}

namespace QEV {

class ServiceFade : public AgentObject<ServiceFade> {
public:
    using Action = Delegate<void()>;
    class FadeJob;

    static constexpr const char* path = "FadeScreen";

    // ---- Fades (static) -----------------------------------------------------------------------
    // Towards the alpha (0 clear, 1 dark) over the seconds; a fully transparent colour stands for
    // the template's own colour. Answers the running fade, or a null handle when it finished at
    // once (or without the template).
    static Engine::RoutineHandle FadeScreen(float alpha, float duration, Action callback);
    static Engine::RoutineHandle FadeScreen(float alpha, float duration, Action callback, UI::Color color);
    // Sets the alpha at once, ending a running fade first; activates nothing, tells no receiver.
    static void SetAlpha(float alpha);
    // Ends the running fade (with a warning) and runs its callback now.
    static void FinishJob();
    static void ShowLoadingUI();
    static void HideLoadingUI();
    // Fade to 0 (open) or 1 (closed).
    static void SceneTransition(bool open, Action callback, float fadeTime);

    // ---- Receivers (static) -------------------------------------------------------------------
    // In registration order, without duplicates. A receiver that is an engine object is dropped
    // once it is destroyed; any other must remove itself before it goes away.
    static void AddReceiver(IFadeCallbackReceiver* receiver);
    static void RemoveReceiver(IFadeCallbackReceiver* receiver);
    template <class T>
    static void RemoveReceiver()
    {
        for (IFadeCallbackReceiver* receiver : Receivers()) {
            if (dynamic_cast<T*>(receiver))
                RemoveReceiver(receiver);
        }
    }
    template <class T>
    static T* FindReceiver()
    {
        for (IFadeCallbackReceiver* receiver : Receivers()) {
            if (T* found = dynamic_cast<T*>(receiver))
                return found;
        }
        return nullptr;
    }
    // The live receivers, in order.
    static std::vector<IFadeCallbackReceiver*> Receivers();

    // ---- The agent ----------------------------------------------------------------------------
    Engine::RoutineHandle FadeAction(float alpha, float duration, Action callback, UI::Color color);
    float CurrentAlpha() const;

    // The template's parts, recorded at creation.
    Engine::Handle<UI::CanvasGroup> fade_group;
    std::vector<Engine::Handle<Engine::SceneObject>> children;
    Engine::Handle<UI::Graphic> background;
    UI::Color default_color { UI::Color::Black() };

    // The running fade, or null.
    static inline std::shared_ptr<FadeJob> fadeJob;

    // Forgets the receivers and the running fade (Engine::Reset calls it).
    static void ResetStatics();

protected:
    ServiceFade() = default;
    void OnCreate() override;

private:
    friend class FadeJob;
    static void CallReceivers(bool dark);
    static void RunCallback(Action& callback);
};

// Moves the group's alpha towards the target by unscaled frame time x multiplier per frame; at
// the end (below 0.01) deactivates the group's object and tells the receivers that the screen is
// fully visible, then runs its callback once.
class ServiceFade::FadeJob final : public Engine::IRoutine {
public:
    FadeJob(UI::CanvasGroup* group, float alpha, float duration, Action callback);

    bool MoveNext() override;
    const Engine::Yield& Current() const override { return _current; }
    void Reset() override { }

    float multiplier { 0.0f };
    float alpha { 0.0f };
    Engine::Handle<UI::CanvasGroup> target;
    Action callback;
    Engine::RoutineHandle job;

private:
    void Finish();
    Engine::Yield _current {};
    bool _ended { false };
};

namespace Linker {
// The concrete fade that the template "FadeScreen" carries.
class ServiceFade final : public QEV::ServiceFade {
};
} // namespace Linker

} // namespace QEV
