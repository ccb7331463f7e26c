/*
 * Assembles the cleaning scene in one pass: it frames the view, adds the backdrop, has the
 * builders create dirt, tools, bar and end objects, and then hands their pointers to one CleanBus
 * component. The builders must run before the wiring, which reads the structs they return. Those
 * structs are local to Build; the scene objects remain after it.
 */
#include "game/scenes/cleanbus/CleanBusScene.h"

#include "game/scenes/cleanbus/CleanBusDirtBuilder.h"
#include "game/scenes/cleanbus/CleanBusEndBuilder.h"
#include "game/scenes/cleanbus/CleanBusSceneValues.h"
#include "gameplay/cleaning/CleanBus.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"

namespace Game::CleanBusScene {

void Build(Engine::Scene& scene, Engine::Camera& camera)
{
    // The camera stands back from the pictures at z = 0 and looks at the origin, on which the
    // scene's coordinates are based.
    camera.GetTransform()->SetPosition({ 0.0f, 0.0f, -10.0f });
    camera.SetOrthographicSize(CameraSize);

    Engine::SceneObject* interior = Engine::SceneObject::Create("Interior", Engine::TransformKind::Plain, &scene);
    auto* picture = interior->AddComponent<Engine::SpriteRenderer>();
    // CameraSize is half the view's height, hence the doubling; the backdrop fills the view
    // exactly.
    picture->SetSprite(Engine::Sprite::Create("BusInterior", { 2.0f * CameraSize * ScreenWidth / ScreenHeight, 2.0f * CameraSize }));
    picture->SetSortingOrder(InteriorOrder);

    DirtParts dirt = BuildDirt(scene);
    ToolParts tools = BuildTools(scene);
    BarParts bar = BuildProgressBar(scene);
    EndParts end = BuildEnd(scene);

    // The fields are set after the component is added, so nothing it does on being added can rely
    // on them.
    auto* cleaning = Engine::SceneObject::Create("CleanBus", Engine::TransformKind::Plain, &scene)->AddComponent<CleanBus>();
    cleaning->_earth = dirt.litter;
    cleaning->_window = dirt.windows;
    cleaning->_congratulation = end.congratulation;
    cleaning->_money = end.money;
    cleaning->_sponge = tools.sponge;
    cleaning->_trashPoint = tools.trashPoint;
    cleaning->_spongePoint = tools.spongePoint;
    cleaning->_progresBarPoint = bar.holder;
    cleaning->_progres = bar.fill;
    cleaning->_cutSceneParent = end.cutSceneParent;
    for (Engine::SceneObject* cutScene : end.cutScenes)
        cleaning->_cutScenes.push_back(cutScene);
    cleaning->_fade = end.fade;
    cleaning->_next = end.next;
    // No rewarded double button in this scene: Next shows at once.
}

} // namespace Game::CleanBusScene
