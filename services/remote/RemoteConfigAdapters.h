#pragma once
// The table of remote-configuration adapters by type name, in place of a type lookup: a subsystem
// that brings an adapter registers its factory in its Register function, and RemoteConfig makes
// the one named RemoteConfig::adapterTypeName on mobile platforms. No adapter is registered yet.
// Lives for the process (Engine::Reset empties it). Main thread only.
#include "services/remote/RemoteConfig.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace QEV::Services {

class RemoteConfigAdapters {
public:
    using Factory = std::function<std::shared_ptr<RemoteConfig::IService>()>;

    RemoteConfigAdapters() = delete;

    // A second registration of a name replaces the first.
    static void Register(std::string typeName, Factory factory);
    // The factory of the name, or null.
    static const Factory* Find(std::string_view typeName);
    static void Clear();
};

} // namespace QEV::Services
