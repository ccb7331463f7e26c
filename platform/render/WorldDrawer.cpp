/*
 * Projects the local boxes of sprites and skeletons through the camera and paints them from the
 * lowest rank up. Draw lets Collect gather and sort the frame's items, then passes each to
 * DrawSprite or DrawSkeleton, which turn its box into four screen corners. DrawLabel writes on the
 * plain rectangles where the text fits. The item list and the label string are members so that
 * their memory is reused, while their contents are rebuilt.
 */
#include "platform/render/WorldDrawer.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/render/NameColor.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

namespace Render {

namespace {

    Engine::Vector2 ToScreen(const Engine::Camera& camera, const Engine::Transform& transform, Engine::Vector2 local)
    {
        const Engine::Vector3 world = transform.TransformPoint({ local.x, local.y, 0.0f });
        const Engine::Vector3 screen = camera.WorldToScreenPoint(world);
        return { screen.x, screen.y };
    }

    // The corners of a local box as seen: lower left, upper left, upper right, lower right.
    Quad CornersOf(const Engine::Camera& camera, const Engine::Transform& transform, Engine::Vector2 low, Engine::Vector2 high)
    {
        // Each corner is projected on its own, so rotation and scale of the object show in the
        // quad. The flips in DrawSprite rely on this order.
        return { ToScreen(camera, transform, low), ToScreen(camera, transform, { low.x, high.y }),
            ToScreen(camera, transform, high), ToScreen(camera, transform, { high.x, low.y }) };
    }

    // The largest of a few fixed sizes (so that labels of boxes of many sizes share their
    // pictures) at which a label of that width at size 32 fits the box with a margin.
    float LabelSize(const Engine::Rect& box, float widthAt32)
    {
        // For a 200 x 55 box and a label 240 wide at size 32, sizes 32 and 24 need heights of 80
        // and 60 and fail; 20 needs 50 and a width of 150, within the allowed 180, so 20 is taken.
        static constexpr float Sizes[] = { 32.0f, 24.0f, 20.0f, 16.0f, 12.0f };
        for (float size : Sizes)
            if (box.height >= size * 2.5f && widthAt32 * size / 32.0f <= box.width * 0.9f)
                return size;
        // Zero means that no size fits, and DrawLabel then writes nothing.
        return 0.0f;
    }

    float DepthOf(const Engine::Component& component)
    {
        return component.GetTransform()->position().z;
    }

} // namespace

void WorldDrawer::Collect()
{
    _items.clear();
    const std::vector<Engine::Component*>& components = Engine::Detail::AllComponents();
    for (size_t i = 0; i < components.size(); ++i) {
        const Engine::Component* component = components[i];
        if (!component || !component->IsActiveAndEnabled() || component->IsDying())
            continue;
        if (const auto* sprite = dynamic_cast<const Engine::SpriteRenderer*>(component)) {
            // Renderers without a sprite are left out here, so DrawSprite can dereference it
            // unchecked. The skeleton branch does the same for its data.
            if (sprite->sprite())
                _items.push_back({ Engine::DrawRank::Of(sprite->sortingLayerName(), sprite->sortingOrder(),
                                       Engine::SortingGroup::Enclosing(*sprite), DepthOf(*sprite), i),
                    sprite, nullptr });
        } else if (const auto* skeleton = dynamic_cast<const Skeleton::SkeletonAnimation*>(component)) {
            // A skeleton has no sorting values of its own: it draws on "Default" at 0, or where its
            // sorting group puts it.
            if (skeleton->skeletonData())
                _items.push_back({ Engine::DrawRank::Of("Default", 0, Engine::SortingGroup::Enclosing(*skeleton), DepthOf(*skeleton), i),
                    nullptr, skeleton });
        }
    }
    // An item comes earlier when the other ranks above it, so what is drawn later covers what is
    // lower.
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return b.rank.Above(a.rank); });
}

void WorldDrawer::Draw(Painter& painter, const Engine::Camera& camera)
{
    Collect();
    for (const Item& item : _items) {
        // Collect sets exactly one of the two pointers in each item.
        if (item.sprite)
            DrawSprite(painter, camera, *item.sprite);
        else
            DrawSkeleton(painter, camera, *item.skeleton);
    }
}

void WorldDrawer::DrawSprite(Painter& painter, const Engine::Camera& camera, const Engine::SpriteRenderer& renderer)
{
    const Engine::Sprite& sprite = *renderer.sprite();
    const Engine::Bounds local = sprite.bounds();
    Quad corners = CornersOf(camera, *renderer.GetTransform(), { local.min().x, local.min().y }, { local.max().x, local.max().y });
    if (SDL_Texture* picture = painter.images().Find(sprite.name())) {
        // A flip mirrors the picture inside its box.
        if (renderer.flipX()) {
            // Exchanges the left and right corners: lower left with lower right, upper left with
            // upper right. The picture then lands mirrored on the same area. With both flips each
            // corner ends up opposite, a half turn.
            std::swap(corners[0], corners[3]);
            std::swap(corners[1], corners[2]);
        }
        if (renderer.flipY()) {
            std::swap(corners[0], corners[1]);
            std::swap(corners[2], corners[3]);
        }
        painter.DrawImage(picture, corners, renderer.color());
        return;
    }
    // Without a picture the flips have no effect. The renderer's tint and alpha are multiplied in,
    // and the label takes its alpha from the result.
    const Engine::Color fill = ColorFromName(sprite.name()) * renderer.color();
    painter.FillQuad(corners, fill);
    DrawLabel(painter, corners, sprite.name(), fill);
}

void WorldDrawer::DrawSkeleton(Painter& painter, const Engine::Camera& camera, const Skeleton::SkeletonAnimation& skeleton)
{
    const Skeleton::SkeletonData& data = *skeleton.skeletonData();
    const Engine::Vector2 half { data.width() * 0.5f, data.height() * 0.5f };
    const Quad corners = CornersOf(camera, *skeleton.GetTransform(), { -half.x, -half.y }, half);
    const Engine::Color fill = ColorFromName(skeleton.name());
    painter.FillQuad(corners, fill);
    // The outline follows the upright bounds of the corners, so around a rotated skeleton it is
    // larger than the filled quad. It has half the fill's brightness and the same alpha.
    painter.OutlineRect(BoundsOf(corners), fill * Engine::Color { 0.5f, 0.5f, 0.5f, 1.0f });
    _label.clear();
    // The entry may still be waiting out its delay; its clip name is shown then as well. A dash
    // stands for no entry or no skin, as in "- / -".
    Skeleton::TrackEntryPtr current = skeleton.animationState().GetCurrent(0);
    _label.append(current ? std::string_view(current->animationName()) : std::string_view("-"));
    _label.append(" / ");
    _label.append(skeleton.skin().empty() ? std::string_view("-") : std::string_view(skeleton.skin()));
    DrawLabel(painter, corners, _label, fill);
}

void WorldDrawer::DrawLabel(Painter& painter, const Quad& corners, std::string_view text, Engine::Color background)
{
    const Engine::Rect box = BoundsOf(corners);
    // An invisible box needs no label, and 30 is the height that the smallest size needs (12 *
    // 2.5), so lower boxes skip the measuring.
    if (background.a <= 0.0f || box.height < 30.0f)
        return;
    // Measured once at size 32; LabelSize scales that width for the other sizes. The clip below
    // cuts off whatever still reaches past the box.
    const float size = LabelSize(box, painter.MeasureText(text, 32.0f, 0.0f).x);
    if (size <= 0.0f)
        return;
    Engine::Color color = LabelColorOn(background);
    // The label fades together with its box.
    color.a = background.a;
    painter.PushClip(box);
    painter.DrawText(text, size, box, UI::TextAnchor::MiddleCenter, color, false);
    painter.PopClip();
}

} // namespace Render
