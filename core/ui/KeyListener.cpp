/*
 * Polls a static key list once per frame and raises one shared event for the keys that went down.
 * The static calls edit the list and the event and switch the agent on or off to match.
 */
#include "core/ui/KeyListener.h"

#include "core/scenes/SceneLoaderBase.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace QEV {

void KeyListener::SubscribeOnKeyPressed(const KeyHandler& handler)
{
    RegisterReset();
    CheckAgent();
    on_key_pressed += handler;
    // Comes after CheckAgent, since SetAgentEnabled does nothing without an instance, and undoes
    // the disabling in OnCreate, which may have run before the handler was added.
    SetAgentEnabled(true);
}

void KeyListener::UnsubscribeOnKeyPressed(const KeyHandler& handler)
{
    on_key_pressed -= handler;
    if (!on_key_pressed)
        SetAgentEnabled(false);
}

void KeyListener::AddKey(Engine::KeyCode key, const KeyHandler& on_pressed)
{
    RegisterReset();
    bool hasHandler = !on_pressed.IsNull() || static_cast<bool>(on_key_pressed);
    // Tested before the key is appended, while the list still shows whether it was empty.
    if (keys_to_check.empty() && Instance() && hasHandler)
        SetAgentEnabled(true);
    if (std::find(keys_to_check.begin(), keys_to_check.end(), key) == keys_to_check.end())
        keys_to_check.push_back(key);
    if (!on_pressed.IsNull())
        SubscribeOnKeyPressed(on_pressed);
}

void KeyListener::RemoveKey(Engine::KeyCode key)
{
    std::erase(keys_to_check, key);
    if (keys_to_check.empty())
        SetAgentEnabled(false);
}

void KeyListener::OnCreate()
{
    if (!RegisterAgent())
        return;
    if (!on_key_pressed)
        SetEnabled(false);
}

void KeyListener::OnFrame()
{
    if (SceneManagement::SceneLoaderBase::IsLoadingLevel())
        return;
    // By index: a handler may add or remove keys while the event runs.
    for (size_t i = 0; i < keys_to_check.size(); ++i) {
        // Copied out, because a handler that edits the list may move or free its elements.
        Engine::KeyCode key = keys_to_check[i];
        if (Engine::Input::GetKeyDown(key))
            on_key_pressed.Invoke(key);
    }
}

void KeyListener::SetAgentEnabled(bool enabled)
{
    if (KeyListener* agent = Instance())
        agent->SetEnabled(enabled);
}

void KeyListener::ResetStatics()
{
    keys_to_check.assign({ Engine::KeyCode::Escape });
    on_key_pressed.Clear();
}

void KeyListener::RegisterReset()
{
    Engine::RegisterResetHandler(&ResetStatics);
}

} // namespace QEV
