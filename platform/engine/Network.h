#pragma once
// Network reachability: whether the device has an internet connection and of which kind. A
// setting of the headless platform (reachable through the local network by default); tests and
// tools change it. Engine::Reset restores the default. Main thread only.
namespace Engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Network {
public:
    Network() = delete;

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static void Reset();
};

} // namespace Engine
