#pragma once
// NoInternetPlug: shows `plug` exactly while the internet cannot be reached, checking now and
// every second of scaled time while it is enabled (a repeating delayed call, stopped when it is
// disabled). With forAssetBundlesOnly it does nothing unless the settings turn asset bundles on.
// A press that reaches it while it checks and the internet is unreachable makes the plug the
// selected UI object, so that the UI behind it keeps no selection. Lives with its object.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/IPointerDownHandler.h"

namespace QEV::Utility {

class NoInternetPlug : public Engine::Component, public UI::IPointerDownHandler {
public:
    Engine::Handle<Engine::SceneObject> plug;
    bool forAssetBundlesOnly { false };
    // Run-time: the repeating check.
    Engine::RoutineHandle action {};

    // Shows the plug while the internet is unreachable, hides it otherwise.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(UI::PointerEventData& eventData) override;
};

} // namespace QEV::Utility
