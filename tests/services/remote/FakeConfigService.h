#pragma once
// A remote-configuration service for tests: values are texts by key, the service is done or
// completes when the test says so, and it can be registered as the platform's adapter.
#include "core/utility/SafeEvent.h"
#include "services/remote/KeyNotFoundError.h"
#include "services/remote/RemoteConfigAdapters.h"
#include "services/remote/RemoteConfigService.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace ServicesTest {

using QEV::Services::RemoteConfig;

class FakeConfigService final : public RemoteConfig::IService {
public:
    std::map<std::string, std::string, std::less<>> values;
    bool done { true };

    // Done at last, running the update handlers once.
    void Complete()
    {
        done = true;
        _updated.InvokeAndClear();
    }

    std::string identifier() const override { return "Fake config"; }
    bool isDone() const override { return done; }
    float progress() const override { return done ? 1.0f : 0.0f; }
    std::string GetProgressBytesString() const override { return {}; }
    std::shared_ptr<Engine::IRoutine> GetEnumerator() override { return nullptr; }
    void Dispose() override { }
    void AddOnUpdated(const RemoteConfig::Callback& handler) override { _updated += handler; }
    void RemoveOnUpdated(const RemoteConfig::Callback& handler) override { _updated -= handler; }

    std::string GetString(std::string_view key) override
    {
        auto found = values.find(key);
        if (found == values.end())
            throw QEV::Services::KeyNotFoundError(key);
        return found->second;
    }
    int32_t GetInt(std::string_view key) override { return std::stoi(GetString(key)); }
    bool GetBool(std::string_view key) override { return GetString(key) == "true"; }
    std::optional<RemoteConfig::Dictionary> GetDictionary(std::string_view key) override
    {
        RemoteConfig::Dictionary parsed = RemoteConfig::Dictionary::parse(GetString(key), nullptr, false);
        if (parsed.is_discarded())
            return std::nullopt;
        if (!parsed.is_object())
            throw std::invalid_argument("not a JSON object");
        return parsed;
    }

private:
    QEV::SafeEvent<void()> _updated;
};

// Registers a new fake as the platform's adapter and answers it.
inline std::shared_ptr<FakeConfigService> RegisterFakeAdapter()
{
    auto fake = std::make_shared<FakeConfigService>();
    QEV::Services::RemoteConfigAdapters::Register(RemoteConfig::adapterTypeName, [fake] { return fake; });
    return fake;
}

} // namespace ServicesTest
