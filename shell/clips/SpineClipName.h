#pragma once
// SpineClipName: one skeletal clip name on a scene object. Scene data.
#include "platform/engine/Component.h"

#include <string>

class SpineClipName : public Engine::Component {
public:
    std::string clip;
};
