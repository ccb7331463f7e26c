#pragma once
// UpdateAppButton: a placeholder of the in-app update button; it hides its object when created.
#include "platform/engine/Component.h"

namespace QEV {

class UpdateAppButton : public Engine::Component {
public:
    void OnCreate() override;
};

} // namespace QEV
