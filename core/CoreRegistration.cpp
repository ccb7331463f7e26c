#include "core/CoreRegistration.h"

#include "core/services/StartupHooks.h"
#include "core/services/TweenDefaults.h"
#include "core/ui/UiKitRegistration.h"

namespace QEV {

void RegisterCore()
{
    StartupHooks::Register(StartupWave::AfterScene, "TweenDefaults::InitDefault", &TweenDefaults::InitDefault);
    RegisterUiKitExtensions();
}

} // namespace QEV
