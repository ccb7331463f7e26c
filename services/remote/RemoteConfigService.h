#pragma once
// RemoteConfig::IService: what a remote-configuration service offers the facade: its update
// event and the raw getters, which throw when a key is missing or its value has the wrong form.
// Every service is also a loadable, so that a scene switch can wait for its update.
#include "core/scenes/ILoadable.h"
#include "services/remote/RemoteConfig.h"

namespace QEV::Services {

class RemoteConfig::IService : public ILoadable {
public:
    // Parameterless handlers, run once on the main thread when the service has updated.
    virtual void AddOnUpdated(const Callback& handler) = 0;
    virtual void RemoveOnUpdated(const Callback& handler) = 0;

    virtual std::string GetString(std::string_view key) = 0;
    virtual int32_t GetInt(std::string_view key) = 0;
    virtual bool GetBool(std::string_view key) = 0;
    // The value parsed as JSON: an object gives the dictionary, a text that is no JSON gives none,
    // another JSON form fails.
    virtual std::optional<Dictionary> GetDictionary(std::string_view key) = 0;
};

} // namespace QEV::Services
