#pragma once
// TouchEffects: puts a particle object under every released finger. At each touch up one of
// `particles` (picked at random, but not the one shown now) moves to the touch's world point and
// is shown; every other one is hidden, so exactly one shows at a time. An empty list does
// nothing. Enable subscribes to the touch-gesture library's touch up, disable unsubscribes.
// Lives with its object; the list holds handles (a destroyed particle object is passed over).
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"

#include <vector>

namespace Gestures {
class Gesture;
}

class TouchEffects : public Engine::Component {
public:
    // ---- Scene data -------------------------------------------------------------------------
    std::vector<Engine::Handle<Engine::Transform>> particles;

    void OnTouchUp(const Gestures::Gesture& gesture);
    void GetParticle(Engine::Vector3 position);

    void OnEnable() override;
    void OnDisable() override;
};
