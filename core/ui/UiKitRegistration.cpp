/*
 * Gives the hidden menu the methods that add the UI kit's developer toggles. Each entry joins a
 * menu group and a priority with a name and a RectMethod wrapper around the static method, so the
 * menu gets them by this explicit call while the toggles' code stays with the classes they belong
 * to.
 */
#include "core/ui/UiKitRegistration.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/logging/QEVDebugHiddenMenu.h"
#include "core/services/QEVSettings.h"
#include "core/services/QEVSettingsHiddenMenu.h"
#include "core/ui/HiddenMenuExtensions.h"

namespace QEV {

void RegisterUiKitExtensions()
{
    using Utility::HiddenMenuExtension;
    using Utility::HiddenMenuExtensions;
    HiddenMenuExtensions::Register(HiddenMenuExtension::Utility, Utility::QEVDebugHiddenMenu::Priority,
        "QEVDebugExtensions.AddDebugToggleToHiddenMenu",
        HiddenMenuExtensions::RectMethod(&Utility::QEVDebugExtensions::AddDebugToggleToHiddenMenu));
    HiddenMenuExtensions::Register(HiddenMenuExtension::Utility, QEVSettingsHiddenMenu::Priority,
        "QEVSettings.AddUnlockProgressToHiddenMenu",
        HiddenMenuExtensions::RectMethod(&QEVSettings::AddUnlockProgressToHiddenMenu));
}

} // namespace QEV
