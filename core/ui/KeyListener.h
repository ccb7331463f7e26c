#pragma once
// KeyListener: the one listener of the keys that the framework watches (the back key, Escape,
// from the start). An agent (AgentObject) on the service container that runs only while it has
// handlers and keys: each frame in which no scene is loading, every listed key that went down
// raises on_key_pressed with that key, in list order. Every handler hears every listed key and
// picks its own. The key list and the event are static and live for the process (Engine::Reset
// returns them to Escape and no handler). Main thread only.
#include "core/services/AgentObject.h"
#include "core/utility/Delegate.h"
#include "core/utility/SafeEvent.h"
#include "platform/engine/Input.h"

#include <vector>

namespace QEV {

class KeyListener : public AgentObject<KeyListener> {
public:
    using KeyHandler = Delegate<void(Engine::KeyCode)>;

    static inline std::vector<Engine::KeyCode> keys_to_check { Engine::KeyCode::Escape };
    static inline SafeEvent<void(Engine::KeyCode)> on_key_pressed;

    // The OnKeyPressed event. Subscribing makes the agent when there is none and enables it;
    // unsubscribing the last handler disables it. A handler subscribed twice is held once.
    static void SubscribeOnKeyPressed(const KeyHandler& handler);
    static void UnsubscribeOnKeyPressed(const KeyHandler& handler);

    // Appends the key unless it is listed, and subscribes on_pressed when it is given. When the
    // list was empty, the agent exists and there is a handler, the agent is enabled again.
    static void AddKey(Engine::KeyCode key, const KeyHandler& on_pressed = {});
    // Removes the key; an empty list disables the agent.
    static void RemoveKey(Engine::KeyCode key);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static void SetAgentEnabled(bool enabled);
    static void ResetStatics();
    static void RegisterReset();
};

} // namespace QEV
