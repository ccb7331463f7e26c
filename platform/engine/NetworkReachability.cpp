/*
 * Holds one process-wide reachability value in an atomic, and converts between its states and
 * their names. The setter checks the value, registers Reset and only then stores, while the getter
 * just loads. Parsing reuses the naming function, so the long names are spelled in one place.
 */
#include "platform/engine/NetworkReachability.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextCompare.h"

#include <atomic>
#include <string>

namespace Engine {

namespace {

constexpr NetworkReachability DefaultReachability = NetworkReachability::ReachableViaLocalAreaNetwork;

// Relaxed order is enough in the loads and stores below, because no other data is published along
// with this value.
std::atomic<NetworkReachability> current { DefaultReachability };

// The enum can hold a number cast from outside its list, such as 7; that matches no case and falls
// through to false.
bool IsKnown(NetworkReachability reachability)
{
    switch (reachability) {
    case NetworkReachability::NotReachable:
    case NetworkReachability::ReachableViaCarrierDataNetwork:
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return true;
    }
    return false;
}

} // namespace

const char* NetworkReachabilityName(NetworkReachability reachability)
{
    switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    return "?";
}

bool ParseNetworkReachability(std::string_view name, NetworkReachability& out)
{
    struct Entry {
        std::string_view shortName;
        NetworkReachability value;
    };
    static constexpr Entry entries[] = {
        { "none", NetworkReachability::NotReachable },
        { "carrier", NetworkReachability::ReachableViaCarrierDataNetwork },
        { "lan", NetworkReachability::ReachableViaLocalAreaNetwork },
    };
    for (const Entry& entry : entries) {
        // "LAN" matches the short form and "reachablevialocalareanetwork" the long one, and both
        // give the same value. The whole name must match, so "carrierdata" is unknown.
        if (EqualsIgnoringCase(name, entry.shortName) || EqualsIgnoringCase(name, NetworkReachabilityName(entry.value))) {
            out = entry.value;
            return true;
        }
    }
    return false;
}

NetworkReachability Network::InternetReachability()
{
    return current.load(std::memory_order_relaxed);
}

void Network::SetInternetReachability(NetworkReachability reachability)
{
    if (!IsKnown(reachability)) {
        Log::Error("Network::SetInternetReachability: unknown reachability "
            + std::to_string(static_cast<int>(reachability)) + "; the setting is unchanged.");
        return;
    }
    // No static initialisers register anything: the first change makes Reset restore the default.
    RegisterResetHandler(&Network::Reset);
    current.store(reachability, std::memory_order_relaxed);
}

void Network::Reset()
{
    current.store(DefaultReachability, std::memory_order_relaxed);
}

} // namespace Engine
