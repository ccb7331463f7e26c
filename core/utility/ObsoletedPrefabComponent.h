#pragma once
// ObsoletedPrefabComponent: marks an object that scenes should no longer use. Its start hook
// reports the object, its scene and the comment as an error and switches the object off.
#include "platform/engine/Component.h"

#include <string>

namespace QEV::Utility {

class ObsoletedPrefabComponent : public Engine::Component {
public:
    std::string comment;

    void OnStart() override;
};

} // namespace QEV::Utility
