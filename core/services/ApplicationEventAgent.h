#pragma once
// ApplicationEventAgent: relays the engine's application events as safe events. An agent
// (AgentObject) on the service container, made by the first subscription: the application-pause
// hook raises the pause event (true when the application goes to the background), the focus hook
// the focus event, the quit hook the quit event and then saves the stored preferences at once.
// The events are fields named ...Event because the component's own quit hook is OnQuit. The events are static and
// live for the process (Engine::Reset clears them). Main thread only.
#include "core/services/AgentObject.h"
#include "core/utility/Delegate.h"
#include "core/utility/SafeEvent.h"

namespace QEV {

class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
public:
    // Subscribing makes the agent first; unsubscribing does not.
    static void SubscribeOnPause(const Delegate<void(bool)>& handler);
    static void UnsubscribeOnPause(const Delegate<void(bool)>& handler);
    static void SubscribeOnFocus(const Delegate<void(bool)>& handler);
    static void UnsubscribeOnFocus(const Delegate<void(bool)>& handler);
    static void SubscribeOnQuit(const Delegate<void()>& handler);
    static void UnsubscribeOnQuit(const Delegate<void()>& handler);

    static inline SafeEvent<void(bool)> pauseEvent;
    static inline SafeEvent<void(bool)> focusEvent;
    static inline SafeEvent<void()> quitEvent;

    static void ResetStatics();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnQuit() override;
};

} // namespace QEV
