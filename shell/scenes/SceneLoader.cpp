/*
 * Puts typed Scenes values in front of a base loader that works with scene names. The switch calls
 * turn a value into its name and forward it, while GetCurrentScene and SceneOf turn names back
 * into values. Events run the other way: the engine's active-scene change reaches
 * SceneLoadedReady, which converts both scenes and raises OnSceneLoaded. SceneLoadedEvent ties its
 * engine hook to its handler count, so each change to the handlers has to be followed by
 * UpdateHook or, in Reset, by clearing the token.
 */
#include "shell/scenes/SceneLoader.h"

#include "core/utility/EnumNames.h"
#include "core/utility/Utils.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "services/ads/AdsManager.h"
#include "shell/ShellReset.h"

namespace QEV {

using SceneManagement::SceneLoaderBase;

namespace {

// A null scene and a name without a value both become None, so handlers cannot tell the two apart.
Scenes SceneOf(const Engine::Scene* scene)
{
    return scene ? Utils::ToEnum(scene->name(), Scenes::None) : Scenes::None;
}

} // namespace

// ---- Switching -----------------------------------------------------------------------------------

SceneLoader::TransitionPtr SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration)
{
    return SceneLoaderBase::SwitchToScene(std::string(EnumNames::ToString(target_scene)), fade_duration);
}

SceneLoader::TransitionPtr SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration,
    Engine::LoadSceneMode mode)
{
    return SceneLoaderBase::SwitchToScene(std::string(EnumNames::ToString(target_scene)), fade_duration, mode);
}

SceneLoader::TransitionPtr SceneLoader::SwitchToScene(Scenes target_scene,
    SceneManagement::TransitionMethod transition_type, float fade_duration, Engine::LoadSceneMode mode)
{
    return SceneLoaderBase::SwitchToScene(std::string(EnumNames::ToString(target_scene)), transition_type,
        fade_duration, mode);
}

SceneLoader::TransitionPtr SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads,
    float override_duration)
{
    // Without ads the base gets an empty Action as its ad step.
    Action ads_step = show_ads ? Action([] { AdsManager::ShowInterstitial(); }) : Action();
    return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), std::move(ads_step), override_duration);
}

Scenes SceneLoader::GetCurrentScene()
{
    return Utils::ToEnum(SceneLoaderBase::GetCurrentSceneName(), Scenes::None);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, ADS::BannerPosition pos)
{
    // Set ahead of the visibility check, so a call without a visible value still moves the banner
    // but leaves it shown or hidden as it was.
    AdsManager::SetBannerPosition(pos);
    if (!visible.has_value())
        return;
    if (*visible)
        AdsManager::ShowSmallBanner();
    else
        AdsManager::HideSmallBanner();
}

// ---- Scene-changed event -------------------------------------------------------------------------

void SceneLoader::SceneLoadedReady(Engine::Scene* previous, Engine::Scene* next)
{
    if (OnSceneLoaded.Count() == 0)
        return;
    OnSceneLoaded.Invoke(SceneOf(previous), SceneOf(next));
}

SceneLoadedEvent& SceneLoadedEvent::operator+=(const OnSceneLoadedDelegate& handler)
{
    // Runs on every add, before the handler is stored, so no handler is held without the reset
    // having been registered.
    RegisterShellResetHandler();
    _handlers += handler;
    UpdateHook();
    return *this;
}

SceneLoadedEvent& SceneLoadedEvent::operator-=(const OnSceneLoadedDelegate& handler)
{
    _handlers -= handler;
    UpdateHook();
    return *this;
}

// A token of 0 means not hooked. Only a change between no handlers and some does anything: the
// first add hooks, a second finds the token set and changes nothing, and removing the last one
// unhooks. This keeps SceneLoadedReady registered at most once, so one scene change raises the
// event once.
void SceneLoadedEvent::UpdateHook()
{
    auto& engineEvent = Engine::SceneManager::ActiveSceneChanged();
    if (_handlers.Count() > 0 && _engineToken == 0) {
        _engineToken = engineEvent.Add(&SceneLoader::SceneLoadedReady);
    } else if (_handlers.Count() == 0 && _engineToken != 0) {
        engineEvent.Remove(_engineToken);
        _engineToken = 0;
    }
}

// Leaves out UpdateHook, which would hand the old token to the engine's Remove. With the token at
// 0, the next add hooks afresh.
void SceneLoadedEvent::Reset()
{
    _handlers.Clear();
    // The engine's own lists are emptied by its reset; the token is stale either way.
    _engineToken = 0;
}

} // namespace QEV
