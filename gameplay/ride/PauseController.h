#pragma once
// PauseController: a pause of the ride by time scale alone (scene component). SetPause toggles
// it: time scale 0 on, 1 off. While it is on, the frame hook and an application pause put the
// time scale back to 0 whenever something else raised it. No code of the game calls SetPause;
// a control of the scene may.
#include "platform/engine/Component.h"

class PauseController : public Engine::Component {
public:
    bool is_paused { false };

    void SetPause();

    void OnFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    void HoldTimeScale();
};
