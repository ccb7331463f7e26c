/*
 * Builds the dirt items and the two cleaning tools of the bus scene and returns pointers to the
 * parts for the caller to drive. BuildDirt makes the shared pictures first, then one slot with an
 * inactive item per position. BuildTools puts the trash bin and the sponge each on a holder that
 * sits on a scaled rail. Dirt and tools all carry circle triggers.
 */
#include "game/scenes/cleanbus/CleanBusDirtBuilder.h"

#include "game/scenes/DirtLayoutValues.h"
#include "game/scenes/cleanbus/CleanBusSceneValues.h"
#include "gameplay/cleaning/Dirt.h"
#include "gameplay/cleaning/SpongeTool.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/physics2d/CircleCollider2D.h"

#include <string>

namespace Game::CleanBusScene {

namespace {

// The loops in BuildDirt index these arrays up to the layout's counts: a shorter array would be
// read past its end, a longer one would leave positions unused.
static_assert(std::size(LitterX) == DirtLayout::LitterSpotCount, "one litter position per litter slot of the dirt layout");
static_assert(std::size(WindowX) == DirtLayout::WindowSpotCount, "one window position per window slot of the dirt layout");

Engine::SpriteRenderer* AddPicture(Engine::SceneObject& object, const std::string& name, Engine::Vector2 size, int order)
{
    auto* picture = object.AddComponent<Engine::SpriteRenderer>();
    picture->SetSprite(Engine::Sprite::Create(name, size));
    picture->SetSortingOrder(order);
    return picture;
}

void AddTrigger(Engine::SceneObject& object, float radius)
{
    auto* collider = object.AddComponent<Engine::CircleCollider2D>();
    collider->SetRadius(radius);
    // A trigger reports overlaps without pushing the other body away.
    collider->SetIsTrigger(true);
}

// One picture per dirt type, shared by every item.
std::vector<Engine::SpriteRef> DirtPictures()
{
    std::vector<Engine::SpriteRef> pictures;
    // Pushed in type order, so the index in the list is the dirt type. Types up to LastLitterType
    // get the litter size, the later ones the window size.
    for (int type = 0; type < DirtTypeCount; ++type) {
        const bool window = type > Dirt::LastLitterType;
        pictures.push_back(Engine::Sprite::Create("Dirt" + std::to_string(type), window ? WindowDirtSize : LitterSize));
    }
    return pictures;
}

// A slot at the position holding its item at the slot's origin; the item waits inactive.
Engine::SceneObject* AddItem(Engine::Scene& scene, const std::string& name, Engine::Vector2 position, bool window,
    const std::vector<Engine::SpriteRef>& pictures)
{
    Engine::SceneObject* slot = Engine::SceneObject::Create(name + "Slot", Engine::TransformKind::Plain, &scene);
    // The slot carries the world position and the item stays at local zero, so the item's home is
    // its parent's origin.
    slot->GetTransform()->SetPosition({ position.x, position.y, 0.0f });
    Engine::SceneObject* item = Engine::SceneObject::CreateChild(name, slot->GetTransform());
    item->SetTag("Dirt");
    auto* dirt = item->AddComponent<Dirt>();
    // "Dirt0" is only the starting picture, for window items too, there at window size.
    dirt->_sprite = AddPicture(*item, "Dirt0", window ? WindowDirtSize : LitterSize, window ? WindowDirtOrder : LitterOrder);
    // Litter and window items both get the full list; a shortened one would shift the indexes away
    // from the dirt types.
    dirt->_sprites = pictures;
    AddTrigger(*item, window ? WindowDirtRadius : LitterRadius);
    auto* sparkle = Engine::SceneObject::CreateChild("Cleaned", item->GetTransform())->AddComponent<Engine::ParticleSystem>();
    // Plays one burst per start instead of repeating.
    sparkle->loop = false;
    dirt->_cleaned = sparkle;
    // Switched off last, once its parts are in place. The sparkle is a child and goes inactive
    // with it.
    item->SetActive(false);
    return item;
}

// A rail in rail units with a holder on it that brings its children back to world size.
Engine::Transform* AddRail(Engine::Scene& scene, const char* name, float railX, float startX)
{
    Engine::SceneObject* rail = Engine::SceneObject::Create(std::string(name) + "Rail", Engine::TransformKind::Plain, &scene);
    rail->GetTransform()->SetPosition({ railX, ToolsY, 0.0f });
    // Positions below the rail count in rail units: the holder's world x is railX + startX *
    // RailScale. With a scale of 2, a startX of 3 lies 6 world units from the rail's origin.
    rail->GetTransform()->SetLocalScale({ RailScale, RailScale, 1.0f });
    Engine::SceneObject* holder = Engine::SceneObject::CreateChild(std::string(name) + "Point", rail->GetTransform());
    holder->GetTransform()->SetLocalPosition({ startX, 0.0f, 0.0f });
    // Cancels the rail's scale, so a tool's size and trigger radius stay in world units. RailScale
    // must not be zero.
    holder->GetTransform()->SetLocalScale({ 1.0f / RailScale, 1.0f / RailScale, 1.0f });
    // Returns the holder, not the rail: moving its local position slides the tool along the rail.
    return holder->GetTransform();
}

} // namespace

DirtParts BuildDirt(Engine::Scene& scene)
{
    const std::vector<Engine::SpriteRef> pictures = DirtPictures();
    DirtParts parts;
    // The loop index is the slot number, so the order of the returned list must stay the order of
    // the stored slots.
    for (int i = 0; i < DirtLayout::LitterSpotCount; ++i)
        parts.litter.push_back(AddItem(scene, "Litter" + std::to_string(i), { LitterX[i], LitterY }, false, pictures));
    for (int i = 0; i < DirtLayout::WindowSpotCount; ++i)
        parts.windows.push_back(AddItem(scene, "WindowDirt" + std::to_string(i), { WindowX[i], WindowY }, true, pictures));
    return parts;
}

ToolParts BuildTools(Engine::Scene& scene)
{
    ToolParts parts;
    parts.trashPoint = AddRail(scene, "Trash", TrashRailX, TrashStartX);
    Engine::SceneObject* bin = Engine::SceneObject::CreateChild("TrashBin", parts.trashPoint);
    // The tag sits on the same object as the trigger, where an overlap check finds it.
    bin->SetTag("Trash");
    AddPicture(*bin, "TrashBin", TrashSize, TrashOrder);
    AddTrigger(*bin, TrashRadius);

    parts.spongePoint = AddRail(scene, "Sponge", SpongeRailX, SpongeStartX);
    Engine::SceneObject* sponge = Engine::SceneObject::CreateChild("Sponge", parts.spongePoint);
    // This scale also applies to the sponge's trigger and to the foam below it, on top of the
    // sizes given there.
    sponge->GetTransform()->SetLocalScale(SpongeScale);
    parts.sponge = AddPicture(*sponge, "Sponge", SpongeSize, SpongeOrder);
    AddTrigger(*sponge, SpongeRadius);
    auto* tool = sponge->AddComponent<SpongeTool>();
    // As a child of the sponge, the foam moves along with it.
    tool->_particle = Engine::SceneObject::CreateChild("Foam", sponge->GetTransform())->AddComponent<Engine::ParticleSystem>();
    return parts;
}

} // namespace Game::CleanBusScene
