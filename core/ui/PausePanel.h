#pragma once
// PausePanel: the pause dialogue. It follows PauseManager's state (shown while paused, unless a
// full-screen ad is visible; once the ad has gone it matches the state again), Escape (the back
// key) toggles the pause, a tap on the dimmed background resumes, and the screen does not sleep
// while it is shown (a device already set to never sleep is left alone). With
// ignore_application_pause false, going to the background turns into a user pause, except while
// a full-screen ad is visible. Disabling the panel while paused resumes the game. Lives with its
// object.
#include "core/ui/DialoguePanel.h"
#include "core/utility/ScopedConnection.h"
#include "platform/engine/Input.h"

namespace QEV {

class PausePanel : public DialoguePanel {
public:
    static constexpr int SleepTimeoutNotRead = -10;

    bool show_on_esc { true };
    bool ignore_application_pause { true };
    int defaultSleepTimeout { SleepTimeoutNotRead };

    void IgnoreApplicationPause(bool ignore) { ignore_application_pause = ignore; }
    // The pause handler.
    void OnPause(bool pause);
    void KeyListener_OnKeyPressed(Engine::KeyCode key);

    void OnBlockerClick() override;
    void ShowPannel(bool show, bool use_tween) override;

protected:
    PausePanel() = default;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool pause) override;

private:
    void OnFullscreenAdVisibilityChanged(bool adVisible);
    ScopedConnection _pauseConnection;
    ScopedConnection _adConnection;
};

namespace Linker {
class PausePanel final : public QEV::PausePanel {
};
} // namespace Linker

} // namespace QEV
