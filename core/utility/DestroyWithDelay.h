#pragma once
// DestroyWithDelay: a component that destroys its own object `seconds` of scaled time after its
// start hook. Put it on an object (by a scene builder, an animation event) that should go away
// by itself; destroying the object earlier simply cancels it.
#include "platform/engine/Component.h"

namespace QEV::Utility {

class DestroyWithDelay : public Engine::Component {
public:
    float seconds { 3.0f };

protected:
    void OnStart() override;
};

} // namespace QEV::Utility
