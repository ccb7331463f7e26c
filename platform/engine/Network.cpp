/*
 * Keeps the reachability setting in one function-local static, which the getter, the setter and
 * Reset all reach through Current().
 */
#include "platform/engine/Network.h"

#include "platform/engine/Engine.h"

namespace Engine {

namespace {

NetworkReachability& Current()
{
    static NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    static bool hooked = false;
    // The first access of whatever kind registers Reset; later ones find the flag set and skip it.
    if (!hooked) {
        hooked = true;
        RegisterResetHandler(&Network::Reset);
    }
    return reachability;
}

} // namespace

NetworkReachability Network::internetReachability() { return Current(); }

void Network::SetInternetReachability(NetworkReachability reachability) { Current() = reachability; }

void Network::Reset() { Current() = NetworkReachability::ReachableViaLocalAreaNetwork; }

} // namespace Engine
