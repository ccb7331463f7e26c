/*
 * Creates the progress bar and the objects for the end of the cleaning scene, and returns pointers
 * to the ones a controller drives later. BuildProgressBar and BuildEnd don't depend on each other;
 * both put their objects straight into the given scene. Whatever must wait starts out of sight in
 * one of four ways: inactive (cut scenes, celebration container, Next), transparent (fade), scaled
 * to zero (coins) or placed above the view (bar). The celebration isn't among the returned parts,
 * because its component gets its references here.
 */
#include "game/scenes/cleanbus/CleanBusEndBuilder.h"

#include "game/scenes/GameScenes.h"
#include "game/scenes/cleanbus/CleanBusSceneValues.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/StandaloneInputModule.h"
#include "shell/effects/Congratulations.h"
#include "shell/scenes/GoToSceneButton.h"

#include <string>

namespace Game::CleanBusScene {

namespace {

// The view's size in world units (16:9 at the camera's size).
constexpr Engine::Vector2 ViewSize { 2.0f * CameraSize * ScreenWidth / ScreenHeight, 2.0f * CameraSize };

// The size is in world units. The order decides what covers what, so a caller must pick it
// relative to the other pictures of the scene.
Engine::SpriteRenderer* AddPicture(Engine::SceneObject& object, const std::string& name, Engine::Vector2 size, int order)
{
    auto* picture = object.AddComponent<Engine::SpriteRenderer>();
    picture->SetSprite(Engine::Sprite::Create(name, size));
    picture->SetSortingOrder(order);
    return picture;
}

// A rectangle placed by its centre, in pixels from the lower left corner of the screen.
Engine::SceneObject* AddScreenRect(const std::string& name, Engine::Transform* parent, Engine::Vector2 centre, Engine::Vector2 size)
{
    Engine::SceneObject* object = Engine::SceneObject::CreateChild(name, parent, Engine::TransformKind::Rect);
    Engine::RectTransform* rect = object->GetRectTransform();
    // With both anchors on the parent's lower left corner, the size delta is the full size and the
    // position is an offset from that corner. Next, at (1700, 120) with size 300 x 140, covers x
    // 1550 to 1850 and y 50 to 190.
    rect->SetAnchorMin({ 0.0f, 0.0f });
    rect->SetAnchorMax({ 0.0f, 0.0f });
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    return object;
}

void BuildCelebration(Engine::Scene& scene)
{
    Engine::SceneObject* root = Engine::SceneObject::Create("Congratulations", Engine::TransformKind::Plain, &scene);
    Engine::SceneObject* container = Engine::SceneObject::CreateChild("Container", root->GetTransform());
    Engine::SceneObject* figureObject = Engine::SceneObject::CreateChild("Figure", container->GetTransform());
    // The figure starts 8 units above its container, which is beyond the view's upper edge at 6
    // while the container stays at the origin.
    figureObject->GetTransform()->SetLocalPosition({ 0.0f, CelebrationFlyFrom, 0.0f });
    auto* figure = figureObject->AddComponent<Skeleton::SkeletonAnimation>();
    figure->SetSkeletonData(Skeleton::SkeletonDataCache::Load("Congratulations/Congratulations"));
    auto* confetti = Engine::SceneObject::CreateChild("Confetti", container->GetTransform())->AddComponent<Engine::ParticleSystem>();
    // The confetti plays through once per start instead of repeating behind the Next button.
    confetti->loop = false;
    container->SetActive(false);
    // The component sits on the root, not on the container, so it stays active while the container
    // it shows is still inactive.
    auto* celebration = root->AddComponent<QEVStudio::Congratulations>();
    celebration->m_Container = container->GetTransform();
    celebration->m_Animation = figure;
    celebration->m_Particles.push_back(confetti);
}

} // namespace

BarParts BuildProgressBar(Engine::Scene& scene)
{
    BarParts parts;
    Engine::SceneObject* holder = Engine::SceneObject::Create("ProgressBarPoint", Engine::TransformKind::Plain, &scene);
    // The view ends at y = 6. The bar is 0.6 high and centred on 7, so its lower edge is at 6.7
    // and nothing of it shows until the holder moves down.
    holder->GetTransform()->SetPosition({ 0.0f, BarStartY, 0.0f });
    parts.holder = holder->GetTransform();

    // The canvas hangs under the holder, so moving the holder carries background and fill
    // together.
    Engine::SceneObject* canvas = Engine::SceneObject::CreateChild("ProgressBarCanvas", parts.holder, Engine::TransformKind::Rect);
    canvas->AddComponent<UI::Canvas>(UI::RenderMode::WorldSpace);
    canvas->GetRectTransform()->SetSizeDelta(BarSize);
    Engine::SceneObject* back = Engine::SceneObject::CreateChild("Back", canvas->GetTransform(), Engine::TransformKind::Rect);
    back->GetRectTransform()->StretchToParent();
    back->AddComponent<UI::Image>()->SetColor({ 0.2f, 0.2f, 0.2f, 1.0f });
    Engine::SceneObject* fill = Engine::SceneObject::CreateChild("Fill", canvas->GetTransform(), Engine::TransformKind::Rect);
    fill->GetRectTransform()->StretchToParent();
    parts.fill = fill->AddComponent<UI::Image>();
    parts.fill->SetColor({ 0.3f, 0.85f, 0.35f, 1.0f });
    // The fill amount crops the image only in the Filled type. It runs from 0 to 1 along the
    // width: 0.25 shows 2 of the bar's 8 units.
    parts.fill->SetType(UI::Image::Type::Filled);
    parts.fill->SetFillMethod(UI::Image::FillMethod::Horizontal);
    parts.fill->SetFillAmount(0.0f);
    return parts;
}

EndParts BuildEnd(Engine::Scene& scene)
{
    EndParts parts;
    parts.cutSceneParent = Engine::SceneObject::Create("CutScenes", Engine::TransformKind::Plain, &scene);
    // The cut scenes keep the order of the name list, but names without the prefix are skipped. An
    // index into cutScenes therefore counts location scenes and is not an index into
    // GameSceneNames.
    for (std::string_view name : GameSceneNames) {
        if (!name.starts_with("Location"))
            continue;
        Engine::SceneObject* cutScene = Engine::SceneObject::CreateChild(std::string(name), parts.cutSceneParent->GetTransform());
        // ViewSize is 12 * 1920 / 1080 = 21.33 by 12 units, so each picture fills the camera's
        // view. They all share one place and one order.
        AddPicture(*cutScene, std::string(name), ViewSize, CutSceneOrder);
        parts.cutScenes.push_back(cutScene);
    }
    // The inactive parent is what hides the cut scenes; their own active flags stay set.
    parts.cutSceneParent->SetActive(false);

    Engine::SceneObject* fade = Engine::SceneObject::Create("Fade", Engine::TransformKind::Plain, &scene);
    parts.fade = AddPicture(*fade, "Fade", ViewSize, FadeOrder);
    // Black with alpha 0 is invisible. Raising the alpha darkens the cut scenes too, since
    // FadeOrder (60) lies above CutSceneOrder (50).
    parts.fade->SetColor({ 0.0f, 0.0f, 0.0f, 0.0f });

    BuildCelebration(scene);

    // UI input is dispatched through an event system; without one the Next button would get no
    // clicks.
    Engine::SceneObject* events = Engine::SceneObject::Create("EventSystem", Engine::TransformKind::Plain, &scene);
    events->AddComponent<UI::EventSystem>();
    events->AddComponent<UI::StandaloneInputModule>()->SetForceModuleActive(true);

    Engine::SceneObject* canvas = Engine::SceneObject::Create("CleanBusCanvas", Engine::TransformKind::Rect, &scene);
    canvas->AddComponent<UI::Canvas>()->SetSortingOrder(CanvasSortingOrder);
    // The raycaster lets pointer positions hit this canvas's graphics, which the Next button
    // needs.
    canvas->AddComponent<UI::GraphicRaycaster>();

    parts.congratulation = AddScreenRect("Coins", canvas->GetTransform(), CoinsPos, CoinsSize);
    // Scale zero hides the coins while the object stays active, so growing the scale is enough to
    // reveal them and the count inside.
    parts.congratulation->GetTransform()->SetLocalScale({ 0.0f, 0.0f, 0.0f });
    Engine::SceneObject* count = Engine::SceneObject::CreateChild("Count", parts.congratulation->GetTransform(), Engine::TransformKind::Rect);
    count->GetRectTransform()->StretchToParent();
    parts.money = count->AddComponent<UI::Text>();

    parts.next = AddScreenRect("Next", canvas->GetTransform(), NextButtonPos, NextButtonSize);
    parts.next->AddComponent<UI::Image>()->SetColor({ 0.3f, 0.75f, 0.3f, 1.0f });
    parts.next->AddComponent<UI::Button>();
    parts.next->AddComponent<QEV::SceneManagement::GoToSceneButton>()->target = QEV::Scenes::Map;
    parts.next->SetActive(false);
    return parts;
}

} // namespace Game::CleanBusScene
