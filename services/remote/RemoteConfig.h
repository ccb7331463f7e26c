#pragma once
// RemoteConfig: the static facade of the values that the maker sets on a remote-configuration
// service. The service is made on first use: on Android and iOS the adapter registered under
// adapterTypeName (RemoteConfigAdapters), elsewhere, or when no adapter can be made, the stand-by
// InvalidService, whose getters always fail. The typed getters answer their default on any
// failure (missing key, stand-by service, wrong form) unless throwOnNotFound asks for the
// failure itself. Update callbacks run on the main thread: at once when the service is done,
// else when it reports its update. The service lives for the process (Engine::Reset forgets it).
// Main thread only.
#include "core/utility/Delegate.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace QEV::Services {

class RemoteConfig {
public:
    class IService;
    class InvalidService;

    // A JSON object, in the order the service gave its entries.
    using Dictionary = nlohmann::ordered_json;
    using Callback = Delegate<void()>;

    // The adapter looked up on mobile platforms: type name, then module name.
    static constexpr const char* adapterTypeName = "QEV.FirebaseServices.ConfigService, QEV.FirebaseServices";

    RemoteConfig() = delete;

    // ---- The service --------------------------------------------------------------------------
    // The service, made on the first call.
    static std::shared_ptr<IService> GetService();
    // A service exists and is done (does not make one).
    static bool IsUpdated();
    // Subscribes the callback to the service's update while it is not done; else calls it at once
    // (a null callback is not called).
    static void Update(const Callback& callback);
    // Hands the service to the scene loader, so that the next switch waits for it.
    static void UpdateWhileSceneLoading();

    // ---- Values -------------------------------------------------------------------------------
    static std::string GetString(std::string_view key, std::string defaultValue = {}, bool throwOnNotFound = false);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0, bool throwOnNotFound = false);
    static bool GetBool(std::string_view key, bool defaultValue = false, bool throwOnNotFound = false);
    // None when the service's value is no JSON at all (passed on as it is, not the default).
    static std::optional<Dictionary> GetDictionary(
        std::string_view key, std::optional<Dictionary> defaultValue = std::nullopt, bool throwOnNotFound = false);

    // Forgets the service (the services reset handler calls it).
    static void Reset();
};

} // namespace QEV::Services
