#pragma once
// The app-update check's hook point. Nothing raises OnVersionChecked yet and no update is ever
// reported available.
#include <string>

#include "core/utility/SafeEvent.h"

namespace QEV {

class CheckVersionModule {
public:
    // Raised with the version text a check found.
    static inline SafeEvent<void(std::string)> OnVersionChecked;

    // Always false.
    static bool IsAvailableUpdateApp();
};

} // namespace QEV
