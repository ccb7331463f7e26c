#pragma once
// RectTransformUtils: small helpers on UI rectangles. Stateless.
#include "platform/engine/RectTransform.h"
#include "platform/engine/Vector.h"

#include <initializer_list>

namespace QEV {

class RectTransformUtils {
public:
    RectTransformUtils() = delete;

    // Moves the pivot to the centre (0.5, 0.5) without moving the rectangle on screen: the
    // anchored position moves by (0.5 - old pivot) x size x local scale, per component.
    static void CenterPivot(Engine::RectTransform& rt);
    // The component-wise product of all the vectors; (1, 1) for none.
    static Engine::Vector2 MultiplyV2(std::initializer_list<Engine::Vector2> vectors);
};

} // namespace QEV
