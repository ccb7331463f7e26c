/*
 * Recentres a rectangle's pivot and makes up for the jump in its anchored position.
 */
#include "core/ui/RectTransformUtils.h"

namespace QEV {

void RectTransformUtils::CenterPivot(Engine::RectTransform& rt)
{
    Engine::Vector2 centre { 0.5f, 0.5f };
    Engine::Vector2 scale = rt.localScale().XY();
    // With pivot (0, 1), size 200 x 100 and scale 1, the shift is (0.5, -0.5) x (200, 100) = (100,
    // -50).
    Engine::Vector2 shift = MultiplyV2({ centre - rt.pivot(), rt.rect().size(), scale });
    rt.SetPivot(centre);
    rt.SetAnchoredPosition(rt.anchoredPosition() + shift);
}

Engine::Vector2 RectTransformUtils::MultiplyV2(std::initializer_list<Engine::Vector2> vectors)
{
    Engine::Vector2 product = Engine::Vector2::One();
    for (Engine::Vector2 v : vectors)
        product = Engine::Vector2::Scale(product, v);
    return product;
}

} // namespace QEV
