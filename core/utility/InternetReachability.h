#pragma once
// Whether the internet can be reached, as the offline plug asks it. The engine's network
// reachability answers it; until that is wired in, the hook below stands for it: empty, the
// internet counts as reachable. Tests set the hook. Main thread only.
#include <functional>

namespace QEV::Utility {

class InternetReachability {
public:
    InternetReachability() = delete;

    static bool IsReachable();

    // Stand-in for the engine's answer; empty means reachable.
    static inline std::function<bool()> isReachableHook {};
};

} // namespace QEV::Utility
