/*
 * Answers the update query with a constant, without contacting any store.
 */
#include "core/services/CheckVersionModule.h"

namespace QEV {

bool CheckVersionModule::IsAvailableUpdateApp()
{
    return false;
}

} // namespace QEV
