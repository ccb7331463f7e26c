#pragma once
// SwitchBackToScene: the back key (Escape) leaves the scene while the component is enabled: to
// sceneName when that is set, else to target_scene. The fields are scene data. Lives with its
// object.
#include "core/ui/KeyListener.h"
#include "platform/engine/Component.h"
#include "shell/scenes/Scenes.h"

#include <string>

namespace QEV::SceneManagement {

class SwitchBackToScene : public Engine::Component {
public:
    std::string sceneName;
    Scenes target_scene { Scenes::None };

    void ProcessKey(Engine::KeyCode key);
    void Action();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    KeyListener::KeyHandler KeyHandler();
};

} // namespace QEV::SceneManagement
