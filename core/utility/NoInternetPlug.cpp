/*
 * Ties a repeating reachability check to the component's enabled time: OnEnable starts it, Refresh
 * applies each result to the plug, and OnDisable stops it through the kept handle.
 */
#include "core/utility/NoInternetPlug.h"

#include "core/services/DelayedCallHandler.h"
#include "core/services/QEVSettings.h"
#include "platform/engine/NetworkReachability.h"
#include "platform/ui/EventSystem.h"

namespace QEV::Utility {

void NoInternetPlug::OnEnable()
{
    // Returning here leaves the plug's visibility untouched and no check running, so OnPointerDown
    // does nothing either.
    if (forAssetBundlesOnly && !QEVSettings::settings().asset_bundle_storage_enabled)
        return;
    Refresh();
    action = DelayedCallHandler::InvokeRepeating(this, DelayedCallHandler::Action(this, &NoInternetPlug::Refresh), 1.0f,
        false, false);
}

void NoInternetPlug::OnDisable()
{
    DelayedCallHandler::StopDelayedCall(action);
    action = {};
}

void NoInternetPlug::Refresh()
{
    if (Engine::SceneObject* shown = plug.Get())
        shown->SetActive(!Engine::Network::IsInternetReachable());
}

void NoInternetPlug::OnPointerDown(UI::PointerEventData&)
{
    UI::EventSystem* eventSystem = UI::EventSystem::current();
    // Reachability is asked afresh, as the last Refresh may be up to a second old.
    if (action.IsRunning() && !Engine::Network::IsInternetReachable() && eventSystem)
        eventSystem->SetSelectedGameObject(plug.Get());
}

} // namespace QEV::Utility
