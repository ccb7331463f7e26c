/*
 * An empty hook short-circuits to true and is not called.
 */
#include "core/utility/InternetReachability.h"

namespace QEV::Utility {

bool InternetReachability::IsReachable()
{
    return !isReachableHook || isReachableHook();
}

} // namespace QEV::Utility
