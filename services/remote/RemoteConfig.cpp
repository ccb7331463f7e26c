/*
 * Keeps one lazily made service in a static slot and routes every typed getter through GetOr,
 * which turns exceptions into defaults. GetService fills the slot on first use, with a registered
 * adapter on mobile or with InvalidService otherwise. IsUpdated only looks at the slot, while
 * Update, UpdateWhileSceneLoading and the getters all go through GetService and so can create the
 * service. Reset empties the slot, and the next call chooses again.
 */
#include "services/remote/RemoteConfig.h"

#include "core/scenes/SceneLoaderBase.h"
#include "services/ServicesReset.h"
#include "services/remote/InvalidService.h"
#include "services/remote/RemoteConfigAdapters.h"
#include "platform/engine/Application.h"
#include "platform/engine/ExceptionText.h"

#include <stdexcept>
#include <utility>

namespace QEV::Services {

namespace {

// Returns a reference to the slot itself, so that GetService can fill it and Reset can empty it.
std::shared_ptr<RemoteConfig::IService>& TheService()
{
    static std::shared_ptr<RemoteConfig::IService> service;
    return service;
}

// Throws both when no factory is registered and when the factory returns null, so GetService has a
// single failure path to log.
std::shared_ptr<RemoteConfig::IService> MakeAdapter()
{
    const RemoteConfigAdapters::Factory* factory = RemoteConfigAdapters::Find(RemoteConfig::adapterTypeName);
    if (!factory)
        throw std::runtime_error(std::string("Could not load type '") + RemoteConfig::adapterTypeName + "'");
    std::shared_ptr<RemoteConfig::IService> service = (*factory)();
    if (!service)
        throw std::runtime_error(std::string("'") + RemoteConfig::adapterTypeName + "' made no remote config service");
    return service;
}

// Runs a getter of the service; any failure answers the default unless the caller wants it.
template <class T, class Get>
T GetOr(Get get, T defaultValue, bool throwOnNotFound)
{
    try {
        // The service is fetched inside the try, so a failure to make it also ends in the default.
        // The temporary shared_ptr keeps the service alive until the getter returns, even if the
        // slot is emptied meanwhile.
        return get(*RemoteConfig::GetService());
    } catch (...) {
        if (throwOnNotFound)
            throw;
        return defaultValue;
    }
}

} // namespace

std::shared_ptr<RemoteConfig::IService> RemoteConfig::GetService()
{
    std::shared_ptr<IService>& service = TheService();
    if (service)
        return service;
    RegisterServicesResetHandler();
    if (Engine::Application::IsMobile()) {
        try {
            service = MakeAdapter();
        } catch (...) {
            Engine::LogCurrentException("RemoteConfig");
        }
    }
    // The stand-by is stored like a real adapter, so a failed creation is not tried again on later
    // calls; only after Reset is the adapter looked up anew.
    if (!service)
        service = std::make_shared<InvalidService>();
    return service;
}

bool RemoteConfig::IsUpdated()
{
    const std::shared_ptr<IService>& service = TheService();
    return service && service->isDone();
}

void RemoteConfig::Update(const Callback& callback)
{
    // A copy of the pointer, not a reference to the slot, so the service outlives a Reset made
    // during the call.
    std::shared_ptr<IService> service = GetService();
    if (!service->isDone()) {
        service->AddOnUpdated(callback);
        return;
    }
    // A callback whose target is gone is skipped, just like a null one.
    if (callback && callback.IsAlive())
        callback();
}

void RemoteConfig::UpdateWhileSceneLoading() { SceneManagement::SceneLoaderBase::AddLoadable(GetService()); }

std::string RemoteConfig::GetString(std::string_view key, std::string defaultValue, bool throwOnNotFound)
{
    return GetOr([key](IService& service) { return service.GetString(key); }, std::move(defaultValue), throwOnNotFound);
}

int32_t RemoteConfig::GetInt(std::string_view key, int32_t defaultValue, bool throwOnNotFound)
{
    return GetOr([key](IService& service) { return service.GetInt(key); }, defaultValue, throwOnNotFound);
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue, bool throwOnNotFound)
{
    return GetOr([key](IService& service) { return service.GetBool(key); }, defaultValue, throwOnNotFound);
}

std::optional<RemoteConfig::Dictionary> RemoteConfig::GetDictionary(
    std::string_view key, std::optional<Dictionary> defaultValue, bool throwOnNotFound)
{
    return GetOr([key](IService& service) { return service.GetDictionary(key); }, std::move(defaultValue), throwOnNotFound);
}

void RemoteConfig::Reset() { TheService().reset(); }

} // namespace QEV::Services
