/*
 * Turns the enabled UI canvases into painter calls, back to front. Draw first builds a sorted list
 * of layers, then walks each layer's tree twice: once to note which graphics are tinted by a
 * pressed or non-interactable selectable, and once to draw. The second walk hands alpha down from
 * parent to child and wraps the children of a masked object in a clip. Points go from a
 * rectangle's local space through its transform and, in a world-space layer only, through the
 * camera held in _camera, so that member must be set before anything is placed.
 */
#include "platform/render/CanvasDrawer.h"

#include "platform/engine/Camera.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/CanvasFill.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>

namespace Render {

namespace {

    // Overlay shares the final return with a mode outside the enum's list, so the result is 0, 1
    // or 2 whatever comes in.
    int ModeRank(UI::RenderMode mode)
    {
        switch (mode) {
        case UI::RenderMode::WorldSpace: return 0;
        case UI::RenderMode::ScreenSpaceCamera: return 1;
        case UI::RenderMode::ScreenSpaceOverlay: break;
        }
        return 2;
    }

    // An enabled canvas on the object that draws its part of the tree as a layer of its own.
    bool StartsOwnLayer(const Engine::SceneObject& object)
    {
        // This must agree with the canvas test in DrawObject: the tint walk then stops at the same
        // nested canvases as the drawing walk. An empty component slot casts to null and is passed
        // over.
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            const auto* canvas = dynamic_cast<const UI::Canvas*>(object.GetComponentAt(i));
            if (canvas && canvas->Enabled() && !canvas->IsDying() && canvas->overrideSorting())
                return true;
        }
        return false;
    }

    bool Drawn(const Engine::Component& component) { return component.Enabled() && !component.IsDying(); }

    // The largest whole font size up to the text's own at which the wrapped block fits the box.
    float BestFitSize(Painter& painter, std::string_view text, int fontSize, float scale, const Engine::Rect& box)
    {
        // The width is both the wrapping limit and a bound to check, since a block can still come
        // out wider than it. Half a unit of slack keeps rounding from rejecting a block that just
        // fits.
        auto fits = [&](int size) {
            const Engine::Vector2 block = painter.MeasureText(text, static_cast<float>(size) * scale, box.width);
            return block.x <= box.width + 0.5f && block.y <= box.height + 0.5f;
        };
        if (fits(fontSize))
            return static_cast<float>(fontSize) * scale;
        // Binary search, relying on a smaller size fitting wherever a larger one does. With a font
        // size of 40 and 17 the largest that fits, it tries 20, 10, 15, 17 and 18, and ends with
        // 17. If nothing fits, the result stays at size 1.
        int best = 1;
        for (int low = 1, high = fontSize - 1; low <= high;) {
            const int middle = low + (high - low) / 2;
            if (fits(middle)) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return static_cast<float>(best) * scale;
    }

} // namespace

void CanvasDrawer::Draw(Painter& painter, const Engine::Camera* camera)
{
    CollectLayers(camera);
    for (const Layer& layer : _layers) {
        // Null for both screen-space modes, which makes ToScreen pass world coordinates through
        // unchanged.
        _camera = layer.modeRank == 0 ? camera : nullptr;
        const Engine::Transform& root = *layer.canvas->GetTransform();
        _tints.clear();
        // Done before the drawing walk because a selectable may come later in the tree than the
        // graphic it tints.
        CollectTints(root, true);
        const Engine::Transform* parent = root.parent();
        // A nested canvas starts its own walk, so the groups above it have to be brought in here.
        // The parent is asked, not the root, because DrawObject multiplies in the root's own
        // groups; asking the root would count them twice.
        const float alpha = parent ? UI::CanvasGroup::EffectiveAlpha(*parent->GetSceneObject()) : 1.0f;
        DrawObject(painter, root, alpha, true);
    }
    _camera = nullptr;
}

void CanvasDrawer::CollectLayers(const Engine::Camera* camera)
{
    _layers.clear();
    for (const Engine::Handle<UI::Canvas>& handle : UI::Canvas::EnabledCanvases()) {
        const UI::Canvas* canvas = handle.Get();
        if (!canvas || !canvas->IsActiveAndEnabled() || canvas->IsDying())
            continue;
        // A nested canvas takes its mode from its root but its sorting order from itself.
        const UI::Canvas* root = canvas->rootCanvas();
        if (root != canvas && !canvas->overrideSorting())
            continue; // drawn with its root's tree
        const int rank = ModeRank(root->renderMode());
        if (rank == 0 && !camera)
            continue;
        _layers.push_back({ canvas, rank, canvas->sortingOrder(), canvas->enableSequence() });
    }
    // Mode outranks sorting order: an overlay canvas of order 0 is drawn after a
    // screen-space-camera one of order 100. The enable sequence settles ties, which std::sort
    // alone would leave in no fixed order.
    std::sort(_layers.begin(), _layers.end(), [](const Layer& a, const Layer& b) {
        if (a.modeRank != b.modeRank)
            return a.modeRank < b.modeRank;
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder < b.sortingOrder;
        return a.enableSequence < b.enableSequence;
    });
}

void CanvasDrawer::CollectTints(const Engine::Transform& at, bool isLayerRoot)
{
    const Engine::SceneObject& object = *at.GetSceneObject();
    if (!object.ActiveSelf() || object.IsDying() || (!isLayerRoot && StartsOwnLayer(object)))
        return;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* selectable = dynamic_cast<const UI::Selectable*>(object.GetComponentAt(i));
        // A disabled selectable takes no input either, so it shows as not interactable.
        if (!selectable || selectable->IsDying())
            continue;
        const UI::Graphic* target = selectable->targetGraphic();
        if (!target)
            continue;
        // Not interactable wins over pressed, so one selectable adds at most one tint.
        if (!selectable->IsInteractable())
            _tints.push_back({ target, DisabledTint });
        else if (selectable->isPointerDown())
            _tints.push_back({ target, PressedTint });
    }
    for (size_t i = 0; i < at.ChildCount(); ++i)
        CollectTints(*at.GetChild(i), false);
}

void CanvasDrawer::DrawObject(Painter& painter, const Engine::Transform& at, float parentAlpha, bool isLayerRoot)
{
    const Engine::SceneObject& object = *at.GetSceneObject();
    if (!object.ActiveSelf() || object.IsDying())
        return;

    float ownAlpha = 1.0f;
    bool ignoreParents = false;
    const UI::Mask* mask = nullptr;
    // A full pass before any drawing, because a group or mask may sit after the graphic it affects
    // in component order, and a nested canvas must be left before anything of it is painted.
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Engine::Component* component = object.GetComponentAt(i);
        if (!component || !Drawn(*component))
            continue;
        if (const auto* group = dynamic_cast<const UI::CanvasGroup*>(component)) {
            ownAlpha *= group->alpha();
            ignoreParents = ignoreParents || group->ignoreParentGroups();
        } else if (const auto* found = dynamic_cast<const UI::Mask*>(component)) {
            // The first enabled mask counts; further ones on the same object are ignored.
            mask = mask ? mask : found;
        } else if (const auto* canvas = dynamic_cast<const UI::Canvas*>(component)) {
            // The layer root is exempt, or a nested canvas would return here in its own walk as
            // well and never be drawn.
            if (!isLayerRoot && canvas->overrideSorting())
                return; // drawn as a layer of its own
        }
    }
    // With a parent alpha of 0.5 and an own group of 0.5, the result is 0.25, or 0.5 if the group
    // ignores its parents. One ignoring group is enough for the whole object.
    const float alpha = ignoreParents ? ownAlpha : parentAlpha * ownAlpha;

    const Engine::RectTransform* rect = object.GetRectTransform();
    // An object without a RectTransform draws no graphics and clips nothing, but its children are
    // still visited.
    if (rect && (!mask || mask->showMaskGraphic())) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            const auto* graphic = dynamic_cast<const UI::Graphic*>(object.GetComponentAt(i));
            if (!graphic || !Drawn(*graphic) || !graphic->visible())
                continue;
            const Engine::Color color = ColorOf(*graphic, alpha);
            if (color.a <= 0.0f)
                continue;
            if (const auto* image = dynamic_cast<const UI::Image*>(graphic))
                DrawImage(painter, *image, *rect, color);
            else if (const auto* text = dynamic_cast<const UI::Text*>(graphic))
                DrawText(painter, *text, *rect, color);
        }
    }

    // The same flag guards push and pop, keeping the painter's clips balanced. The clip starts
    // after the object's own graphics, so it affects its children only.
    const bool clips = mask && rect;
    if (clips)
        painter.PushClip(ScreenBoxOf(*rect));
    for (size_t i = 0; i < at.ChildCount(); ++i)
        DrawObject(painter, *at.GetChild(i), alpha, false);
    if (clips)
        painter.PopClip();
}

Engine::Color CanvasDrawer::ColorOf(const UI::Graphic& graphic, float alpha) const
{
    Engine::Color color = graphic.color();
    color.a *= alpha;
    // The first match wins: if two selectables share a target graphic, the one met earlier in the
    // tree sets the tint. A graphic of alpha 1 under a group alpha of 0.5 ends at 0.25 with
    // DisabledTint.
    for (const StateTint& state : _tints) {
        if (state.graphic == &graphic)
            return color * state.tint;
    }
    return color;
}

void CanvasDrawer::DrawImage(Painter& painter, const UI::Image& image, const Engine::RectTransform& rect, Engine::Color color)
{
    const Engine::Rect local = rect.rect();
    auto at = [&](Engine::Vector2 normalized) { return ToScreen(rect, local.PointAt(normalized)); };
    // An image that is not Filled asks for a horizontal fill of the full amount, so both kinds go
    // through the one switch below.
    const FillShape shape = image.type() == UI::Image::Type::Filled
        ? ShapeOfFill(image.fillMethod(), image.fillOrigin(), image.fillClockwise(), image.fillAmount())
        : ShapeOfFill(UI::Image::FillMethod::Horizontal, 0, true, 1.0f);
    switch (shape.kind) {
    case FillShape::Kind::Nothing:
        return;
    case FillShape::Kind::Band: {
        const Engine::Rect& band = shape.band;
        // The corners go round the edge in order; swapping two neighbours would make the quad
        // cross itself.
        painter.FillQuad({ at(band.min()), at({ band.xMin(), band.yMax() }), at(band.max()), at({ band.xMax(), band.yMin() }) }, color);
        return;
    }
    case FillShape::Kind::Pie: {
        // A fixed array on the stack avoids an allocation per image; it relies on rimCount being
        // at most 8. The span passed on is valid only during the call.
        std::array<Engine::Vector2, 8> rim {};
        for (size_t i = 0; i < shape.rimCount; ++i)
            rim[i] = at(shape.rimPoints[i]);
        painter.FillFan(at(shape.centre), std::span<const Engine::Vector2>(rim.data(), shape.rimCount), color);
        return;
    }
    }
}

void CanvasDrawer::DrawText(Painter& painter, const UI::Text& text, const Engine::RectTransform& rect, Engine::Color color)
{
    if (text.text().empty())
        return;
    const Engine::Rect box = ScreenBoxOf(rect);
    // Canvas units to screen points: the canvas scaler's factor and any scale on the way.
    const float scale = Engine::Vector2::Distance(ToScreen(rect, { 0.0f, 0.0f }), ToScreen(rect, { 0.0f, 1.0f }));
    // Both branches give a size in screen units: font size 20 at scale 2 becomes 40. Best fit
    // compares with the screen box, so it has to scale each candidate as well.
    const float size = text.resizeTextForBestFit() ? BestFitSize(painter, text.text(), text.fontSize(), scale, box)
                                                   : static_cast<float>(text.fontSize()) * scale;
    painter.DrawText(text.text(), size, box, text.alignment(), color, true);
}

Engine::Vector2 CanvasDrawer::ToScreen(const Engine::Transform& transform, Engine::Vector2 local) const
{
    const Engine::Vector3 world = transform.TransformPoint({ local.x, local.y, 0.0f });
    if (!_camera)
        return { world.x, world.y }; // a screen-space canvas lays its world space out in screen pixels
    const Engine::Vector3 screen = _camera->WorldToScreenPoint(world);
    return { screen.x, screen.y };
}

Engine::Rect CanvasDrawer::ScreenBoxOf(const Engine::RectTransform& rect) const
{
    const Engine::Rect local = rect.rect();
    // All four corners are needed, since under rotation any of them can be the outermost.
    return BoundsOf({ ToScreen(rect, local.min()), ToScreen(rect, { local.xMin(), local.yMax() }), ToScreen(rect, local.max()),
        ToScreen(rect, { local.xMax(), local.yMin() }) });
}

} // namespace Render
