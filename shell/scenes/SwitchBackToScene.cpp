/*
 * Ties the Escape key to a scene switch while the component is enabled. The key listener calls
 * ProcessKey, which passes Escape on to Action, where the target is chosen.
 */
#include "shell/scenes/SwitchBackToScene.h"

#include "shell/scenes/SceneLoader.h"

namespace QEV::SceneManagement {

// Built anew on each call from the same object and method, so OnDisable can name the handler
// OnEnable added without storing it.
KeyListener::KeyHandler SwitchBackToScene::KeyHandler() { return KeyListener::KeyHandler(this, &SwitchBackToScene::ProcessKey); }

void SwitchBackToScene::OnEnable() { KeyListener::AddKey(Engine::KeyCode::Escape, KeyHandler()); }

// Escape stays in the listener's key list, where it always is.
void SwitchBackToScene::OnDisable() { KeyListener::UnsubscribeOnKeyPressed(KeyHandler()); }

void SwitchBackToScene::ProcessKey(Engine::KeyCode key)
{
    // The subscription is not bound to one key when it is removed, so the key is checked here.
    if (key == Engine::KeyCode::Escape)
        Action();
}

void SwitchBackToScene::Action()
{
    // A set name wins over target_scene; both ways use the settings' duration through -1.
    if (!sceneName.empty())
        SceneLoaderBase::SwitchToScene(sceneName, -1.0f);
    else
        SceneLoader::SwitchToScene(target_scene, -1.0f);
}

} // namespace QEV::SceneManagement
