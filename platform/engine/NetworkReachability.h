#pragma once
// The device's internet reachability: a setting of the headless platform, not a measurement.
// Tests and the executable set it; it is reachable via a local area network until set, and back to
// that after Engine::Reset. Set on the main thread; readable from any thread (a worker or a
// bridge listener may ask).
#include <cstdint>
#include <string_view>

namespace Engine {

enum class NetworkReachability : std::uint8_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// "NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork".
const char* NetworkReachabilityName(NetworkReachability reachability);
// Parses a name as above, or the short forms "none", "carrier", "lan", ignoring case; false when
// unknown (out is left as it was).
bool ParseNetworkReachability(std::string_view name, NetworkReachability& out);

class Network {
public:
    static NetworkReachability InternetReachability();
    // A value outside the three states is refused with an error log.
    static void SetInternetReachability(NetworkReachability reachability);
    // Reachable by any way (carrier data or local area network).
    static bool IsInternetReachable() { return InternetReachability() != NetworkReachability::NotReachable; }

    // Back to ReachableViaLocalAreaNetwork (Engine::Reset calls it once a value has been set).
    static void Reset();
};

} // namespace Engine
