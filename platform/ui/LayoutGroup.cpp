/*
 * Lays the children out in two passes: the first adds up the fixed sizes and counts the flexible
 * children, the second gives each child its size and place from those totals. Both passes pick
 * children through LaidOutChild and read sizes through PreferredOf, so that they agree on who
 * takes part. Nothing is kept between calls.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutElement.h"

#include <algorithm>

namespace UI {

namespace {

    // Sizes along and across the group's axis; below zero means no preference, so 0 is a real
    // size.
    struct Preferred {
        float main { -1.0f };
        float cross { -1.0f };
    };

    // The first enabled element not waiting for destruction wins; a disabled one counts as absent,
    // so its ignoreLayout has no effect either.
    const LayoutElement* ElementOf(const Engine::SceneObject& child)
    {
        for (size_t i = 0; i < child.ComponentCount(); ++i) {
            auto* element = dynamic_cast<const LayoutElement*>(child.GetComponentAt(i));
            if (element && element->Enabled() && !element->IsDestroyRequested())
                return element;
        }
        return nullptr;
    }

    // The child's rectangle when it takes part in the layout, else null.
    Engine::RectTransform* LaidOutChild(Engine::Transform& child, const LayoutElement*& element)
    {
        Engine::SceneObject* object = child.GetSceneObject();
        auto* rect = object->GetRectTransform();
        // A skipped child takes neither space nor a gap, so its siblings close up.
        if (!rect || !object->ActiveSelf() || object->IsDying())
            return nullptr;
        element = ElementOf(*object);
        if (element && element->ignoreLayout())
            return nullptr;
        return rect;
    }

    Preferred PreferredOf(const LayoutElement* element, LayoutGroup::Axis axis)
    {
        if (!element)
            return {};
        bool horizontal = axis == LayoutGroup::Axis::Horizontal;
        return { horizontal ? element->preferredWidth() : element->preferredHeight(),
            horizontal ? element->preferredHeight() : element->preferredWidth() };
    }

} // namespace

void LayoutGroup::Layout()
{
    auto* own = GetSceneObject()->GetRectTransform();
    if (!own)
        return;
    bool horizontal = _axis == Axis::Horizontal;
    Engine::Rect area = own->rect();
    float innerWidth = std::max(0.0f, area.width - _padding.left - _padding.right);
    float innerHeight = std::max(0.0f, area.height - _padding.top - _padding.bottom);
    float innerMain = horizontal ? innerWidth : innerHeight;
    float innerCross = horizontal ? innerHeight : innerWidth;

    // First pass: what the children ask for.
    int count = 0;
    int flexible = 0;
    float fixed = 0.0f;
    for (size_t i = 0; i < own->ChildCount(); ++i) {
        const LayoutElement* element = nullptr;
        if (!LaidOutChild(*own->GetChild(i), element))
            continue;
        Preferred preferred = PreferredOf(element, _axis);
        ++count;
        if (preferred.main >= 0.0f)
            fixed += preferred.main;
        else
            ++flexible;
    }
    if (count == 0)
        return;
    float gaps = _spacing * static_cast<float>(count - 1);
    // With 300 inside, spacing 10 and three children of which one prefers 100, the gaps take 20
    // and the other two get (300 - 100 - 20) / 2 = 90 each. The floor at zero keeps sizes from
    // going negative when the fixed ones already overflow.
    float shared = flexible > 0 ? std::max(0.0f, (innerMain - fixed - gaps) / static_cast<float>(flexible)) : 0.0f;
    float used = fixed + shared * static_cast<float>(flexible) + gaps;
    float mainFactor = horizontal ? HorizontalFactor(_childAlignment) : VerticalFactor(_childAlignment);
    float crossFactor = horizontal ? VerticalFactor(_childAlignment) : HorizontalFactor(_childAlignment);
    // Flexible children use up the free space, so nothing is left to align. Without them the rest
    // may be negative: 400 used of 300 at factor 0.5 starts at -50 and overflows both ends
    // equally.
    float offset = flexible > 0 ? 0.0f : (innerMain - used) * mainFactor;

    // Second pass: place them. Offsets run from the inner top left, rightwards and downwards.
    for (size_t i = 0; i < own->ChildCount(); ++i) {
        const LayoutElement* element = nullptr;
        Engine::RectTransform* child = LaidOutChild(*own->GetChild(i), element);
        if (!child)
            continue;
        Preferred preferred = PreferredOf(element, _axis);
        float mainSize = preferred.main >= 0.0f ? preferred.main : shared;
        float crossSize = preferred.cross >= 0.0f ? preferred.cross : innerCross;
        float crossOffset = (innerCross - crossSize) * crossFactor;

        float left = _padding.left + (horizontal ? offset : crossOffset);
        float top = _padding.top + (horizontal ? crossOffset : offset);
        float width = horizontal ? mainSize : crossSize;
        float height = horizontal ? crossSize : mainSize;
        Engine::Vector2 pivot = child->pivot();
        child->SetAnchorMin({ 0.0f, 1.0f });
        child->SetAnchorMax({ 0.0f, 1.0f });
        child->SetSizeDelta({ width, height });
        // The position is that of the pivot, measured from the parent's top left with y upwards,
        // hence the minus and the 1 - pivot.y. With left 10, top 20, size 100 x 40 and a centred
        // pivot it is (60, -40).
        child->SetAnchoredPosition({ left + pivot.x * width, -(top + (1.0f - pivot.y) * height) });
        offset += mainSize + _spacing;
    }
}

} // namespace UI
