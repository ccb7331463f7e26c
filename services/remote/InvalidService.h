#pragma once
// RemoteConfig::InvalidService: the stand-by service where no adapter exists. It is done from
// the start, never updates (handlers are not kept) and every getter throws KeyNotFoundError, so
// that the facade's getters answer their defaults.
#include "services/remote/RemoteConfigService.h"

namespace QEV::Services {

class RemoteConfig::InvalidService final : public RemoteConfig::IService {
public:
    std::string identifier() const override { return "RemoteConfig update"; }
    bool isDone() const override { return true; }
    float progress() const override { return 1.0f; }
    std::string GetProgressBytesString() const override { return {}; }
    std::shared_ptr<Engine::IRoutine> GetEnumerator() override { return nullptr; }
    void Dispose() override { }

    void AddOnUpdated(const Callback&) override { }
    void RemoveOnUpdated(const Callback&) override { }

    std::string GetString(std::string_view key) override;
    int32_t GetInt(std::string_view key) override;
    bool GetBool(std::string_view key) override;
    std::optional<Dictionary> GetDictionary(std::string_view key) override;
};

} // namespace QEV::Services
