#include "core/ui/PausePanel.h"

#include "core/ads/AdsInterop.h"
#include "core/services/PauseManager.h"
#include "core/ui/KeyListener.h"
#include "platform/engine/Screen.h"

namespace QEV {

namespace {

bool AdVisible() { return ADS::Core::AdsInterop::isFullscreenAdVisible(); }

} // namespace

void PausePanel::OnEnable()
{
    DialoguePanel::OnEnable();
    if (!AdVisible())
        ShowPannel(PauseManager::IsPaused(), false);
    _pauseConnection = PauseManager::OnPause().Connect(Delegate<void(bool)>(this, &PausePanel::OnPause));
    _adConnection = ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged().Connect(
        Delegate<void(bool)>(this, &PausePanel::OnFullscreenAdVisibilityChanged));
    if (show_on_esc)
        KeyListener::AddKey(Engine::KeyCode::Escape, KeyListener::KeyHandler(this, &PausePanel::KeyListener_OnKeyPressed));
}

void PausePanel::OnStart()
{
    // The base start hook hides every panel; a panel first enabled while paused shows again.
    DialoguePanel::OnStart();
    if (PauseManager::IsPaused() && !AdVisible())
        ShowPannel(true, false);
}

void PausePanel::OnDisable()
{
    DialoguePanel::OnDisable();
    _pauseConnection = {};
    _adConnection = {};
    if (PauseManager::IsPaused())
        PauseManager::SetPause(false);
    if (show_on_esc)
        KeyListener::UnsubscribeOnKeyPressed(KeyListener::KeyHandler(this, &PausePanel::KeyListener_OnKeyPressed));
}

void PausePanel::OnPause(bool pause)
{
    if (!AdVisible())
        ShowPannel(pause, true);
}

void PausePanel::OnFullscreenAdVisibilityChanged(bool adVisible)
{
    // What changed while the ad covered the screen shows once it has gone.
    if (!adVisible && pannelVisible != PauseManager::IsPaused())
        ShowPannel(PauseManager::IsPaused(), true);
}

void PausePanel::KeyListener_OnKeyPressed(Engine::KeyCode key)
{
    if (key == Engine::KeyCode::Escape)
        PauseManager::TogglePause();
}

void PausePanel::OnBlockerClick()
{
    PauseManager::SetPause(false);
}

void PausePanel::ShowPannel(bool show, bool use_tween)
{
    DialoguePanel::ShowPannel(show, use_tween);
    if (defaultSleepTimeout == SleepTimeoutNotRead)
        defaultSleepTimeout = Engine::Screen::SleepTimeout();
    if (defaultSleepTimeout != Engine::Screen::NeverSleep)
        Engine::Screen::SetSleepTimeout(show ? Engine::Screen::NeverSleep : defaultSleepTimeout);
}

void PausePanel::OnApplicationPause(bool pause)
{
    // An ad on screen sends the application to the background too: pausing then would leave the
    // game paused behind a hidden panel.
    if (!ignore_application_pause && pause && !AdVisible())
        PauseManager::SetPause(true);
}

} // namespace QEV
