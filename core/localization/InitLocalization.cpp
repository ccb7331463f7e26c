/*
 * Installs the built-in text storage at start-up; the hook reports itself done before it reads the
 * settings, so also when asset bundles make it return early.
 */
#include "core/localization/InitLocalization.h"

#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizationResources.h"
#include "core/services/AwakeStatic.h"
#include "core/services/QEVSettings.h"

#include <memory>

namespace QEV::Localization {

void InitLocalization::Init()
{
    AwakeStatic::Done<InitLocalization>();
    if (QEVSettings::settings().asset_bundle_storage_enabled)
        return;
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), Languages::None);
}

} // namespace QEV::Localization
