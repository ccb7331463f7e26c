#pragma once
// Dirt: one item of dirt in the bus, litter to drag into the bin or window dirt to wipe (scene
// component). Its dirt type picks its picture.
#include "platform/engine/Component.h"

class Dirt : public Engine::Component {
public:
    int _type { 0 };

    // Stores the type and shows the picture of that type.
    void SetDirtType(int type);
};
