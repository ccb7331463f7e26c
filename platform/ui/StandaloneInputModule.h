#pragma once
// StandaloneInputModule: the input module of an event system object. The event system reads the
// pointer itself; the module carries its options. Lives with its object.
#include "platform/engine/Component.h"

namespace UI {

class StandaloneInputModule : public Engine::Component {
public:
    // Process input even when the platform would not pick this module (kept for the callers).
    bool forceModuleActive() const { return _forceModuleActive; }
    void SetForceModuleActive(bool value) { _forceModuleActive = value; }

private:
    bool _forceModuleActive { false };
};

} // namespace UI
