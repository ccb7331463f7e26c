#include "core/ui/WarningPanel.h"

#include "platform/engine/Log.h"

namespace QEV {

void WarningPanel::ShowNoConnection(bool, bool)
{
    Engine::Log::Warning("WarningPanel: the no-connection dialogue was asked for");
}

} // namespace QEV
