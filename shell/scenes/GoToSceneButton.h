#pragma once
// GoToSceneButton: switches scenes when its object is clicked (and its selectable, if any, is
// interactable): to safeTarget when that is set, else to target. With resetGameMode it first
// sets the analytics game mode back to 0. The fields are scene data. Lives with its object.
#include "core/ui/PointerClickBase.h"
#include "shell/scenes/Scenes.h"

#include <string>

namespace QEV::SceneManagement {

class GoToSceneButton : public PointerClickBase {
public:
    std::string safeTarget;
    bool resetGameMode { false };
    Scenes target { Scenes::None };

    void Click(UI::PointerEventData& eventData) override;
};

} // namespace QEV::SceneManagement
