/*
 * Gathers the build settings and the caller's choices, then makes the manager from them:
 * FromBuildSettings copies the settings, so later changes to them do not reach the builder, and a
 * scripted failure makes Initialise throw before a manager is made or registered.
 */
#include "platform/ads/ManagerBuilder.h"

#include "platform/ads/AdsSdk.h"
#include "platform/ads/AdsBehaviour.h"
#include "platform/engine/Log.h"

#include <string>

namespace Ads {

ManagerBuilder ManagerBuilder::FromBuildSettings()
{
    const BuildSettings& settings = AdsSdk::Settings();
    ManagerBuilder builder;
    builder._allowed = settings.allowedFormats;
    builder._bannerSize = settings.bannerSize;
    builder._testAdMode = settings.testAdMode;
    return builder;
}

void ManagerBuilder::AddMediationExtra(std::string key, std::string value)
{
    _extras.emplace_back(std::move(key), std::move(value));
}

std::shared_ptr<MediationManager> ManagerBuilder::Initialise()
{
    switch (AdsSdk::ScriptedBuildFailure()) {
    case BuildFailure::NotSupported: throw NotSupportedError(AdsSdk::ScriptedBuildFailureMessage());
    case BuildFailure::Other: throw std::runtime_error(AdsSdk::ScriptedBuildFailureMessage());
    case BuildFailure::None: break;
    }
    AdFormats enabled = AdFormats::None;
    // With no types set the union stays None, so the manager starts with nothing enabled.
    for (AdFormats types : _enabledTypes)
        enabled = enabled | types;
    auto manager = std::make_shared<MediationManager>(enabled & _allowed, _testAdMode, _extras);
    AdsSdk::AddManager(manager);
    Engine::Log::Info("Ads: main manager initialised (behaviour " + std::string(AdsBehaviourName(AdsSdk::Behaviour()))
        + (_testAdMode ? ", test ads" : "") + ")");
    // Comes after make_shared because the queued events take a weak pointer to the manager, which
    // needs a shared owner.
    manager->PostLoadResults(AdFormats::All);
    return manager;
}

} // namespace Ads
