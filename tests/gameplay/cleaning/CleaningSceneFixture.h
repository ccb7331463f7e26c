/*
 * Lets a test play the cleaning scene without any asset. `SetUp` installs the sound recorder and
 * registers a builder for "Cleaning" and an empty scene. A test stores a layout in the
 * preferences, calls `LoadScene` and ticks, and CleanBus then reads that layout and runs the
 * scene. `DragTo` and `Lift` act on it through queued pointer input, so touches and trigger
 * colliders take their normal path. The pointers kept by the fixture belong to the scene built
 * last: "Cleaning" renews them, while "Empty" leaves them as they were, so do not follow them
 * after loading it.
 */
#pragma once
// A small cleaning scene for the tests: a main camera at the origin (orthographic size 5), litter
// and window slots at fixed places, the trash bin and the sponge on holders, the progress bar,
// three cut scenes, the fade, the coin text and the Next button, wired to a CleanBus whose start
// hook runs on the first frame. Every sound asked for is recorded by name (`played`).
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizationStorage.h"
#include "gameplay/cleaning/CleanBus.h"
#include "gameplay/cleaning/Dirt.h"
#include "gameplay/cleaning/SpongeTool.h"
#include "media/MediaRegistration.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace CleaningTests {

// Answers each sound lookup with a new clip of the asked name and notes the name, in the order of
// asking. An entry therefore proves that a sound was looked up, not that it was heard.
class RecordingSounds final : public QEV::Localization::LocalizationStorage {
public:
    void InitLanguage() override { }
    void InitLanguage(Languages::Language) override { }
    bool TryGetSoundLang(std::string_view name, Engine::AudioClipPtr& clip) const override { return Answer(name, clip); }
    bool TryGetSoundNonLang(std::string_view name, Engine::AudioClipPtr& clip) const override { return Answer(name, clip); }

    // Mutable because the lookups of the interface are const, yet have to record. Tests clear it
    // between phases to count only what follows.
    mutable std::vector<std::string> played;

private:
    bool Answer(std::string_view name, Engine::AudioClipPtr& clip) const
    {
        // Both lookups end here, so the record does not tell a language sound from a common one.
        // Returning true makes every name count as found.
        played.emplace_back(name);
        clip = std::make_shared<Engine::AudioClip>(std::string(name), 0.5f, 8000);
        return true;
    }
};

class CleaningTest : public EngineTest {
protected:
    // With all three litter slots and both windows shown there are five items, so each clean one
    // adds 0.975 / 5 = 0.195 to the bar's base of 0.025: one gives 0.22, four give 0.805. Changing
    // either count shifts the fills the tests expect.
    static constexpr int Litter = 3;
    static constexpr int Windows = 2;

    void SetUp() override
    {
        EngineTest::SetUp();
        QEV::RegisterMedia();
        // Shared with the localization manager, so the fixture can still read the names recorded
        // while the scene runs.
        sounds = std::make_shared<RecordingSounds>();
        QEV::LocalizationManager::Initialize(sounds, Languages::English);
        // The lambda reads `withDouble` when the scene is built, not here, so a test can change
        // the flag between two loads.
        Engine::SceneManager::RegisterScene("Cleaning", [this](Engine::Scene&) { BuildScene(withDouble); });
        Engine::SceneManager::RegisterScene("Empty", [](Engine::Scene&) { });
    }

    // Loads the scene "Cleaning" (again), with the rewarded double button when `withDouble` is set.
    CleanBus* LoadScene()
    {
        // The builder has to run inside this call, because `cleaning` is returned straight after
        // it. CleanBus shows the stored layout only once a frame has run, so tick before checking
        // the items.
        Engine::SceneManager::LoadSceneNow("Cleaning");
        return cleaning;
    }

    // Writes a layout: every litter slot and every window slot shown (or not), with the types.
    static void StoreLayout(bool litterShown, bool windowsShown, int litterType = 1, int windowType = 14)
    {
        // The stored flag is inverted: 0 means shown and 1 means absent. The number in the key is
        // the slot's index in `litter`, and below in `windows`. The mark that a layout has been
        // paid is not touched; a test that wants a second pay-out deletes `CleanBus::PaidKey`
        // itself.
        for (int i = 0; i < Litter; ++i) {
            Engine::Preferences::SetInt("ea" + std::to_string(i), litterShown ? 0 : 1);
            Engine::Preferences::SetInt("et" + std::to_string(i), litterType);
        }
        for (int i = 0; i < Windows; ++i) {
            Engine::Preferences::SetInt("wa" + std::to_string(i), windowsShown ? 0 : 1);
            Engine::Preferences::SetInt("wt" + std::to_string(i), windowType);
        }
    }

    static Engine::SceneObject* AddItem(const std::string& name, Engine::Vector2 at, bool window)
    {
        Engine::SceneObject* slot = Engine::SceneObject::Create(name + "Slot");
        slot->GetTransform()->SetPosition({ at.x, at.y, 0.0f });
        // The item sits at the local origin of its own slot, so the slot keeps the home place
        // while the item is dragged about.
        Engine::SceneObject* item = Engine::SceneObject::CreateChild(name, slot->GetTransform());
        item->SetTag("Dirt");
        auto* dirt = item->AddComponent<Dirt>();
        auto* picture = item->AddComponent<Engine::SpriteRenderer>();
        picture->SetSortingOrder(window ? 1 : 2);
        dirt->_sprite = picture;
        // Pictures exist for types 0 to 17 only; a stored type such as 40 exercises the case
        // without a picture.
        for (int type = 0; type < 18; ++type)
            dirt->_sprites.push_back(Engine::Sprite::Create("Dirt" + std::to_string(type), { 1.0f, 1.0f }));
        auto* collider = item->AddComponent<Engine::CircleCollider2D>();
        collider->SetRadius(0.4f);
        collider->SetIsTrigger(true);
        dirt->_cleaned = Engine::SceneObject::CreateChild("Cleaned", item->GetTransform())->AddComponent<Engine::ParticleSystem>();
        // Items start hidden, so one that is visible later was switched on by CleanBus from the
        // stored layout.
        item->SetActive(false);
        return item;
    }

    // The scene: litter at y -1 (x -3, -1.5, 0), windows at y 3 (x -3, 3), the bin at (-6, -3.5)
    // once its holder slid to 140 and the sponge at (6, -3.5) once its holder slid to -146.
    CleanBus* BuildScene(bool withDoubleButton)
    {
        // A test may load the scene several times. Without clearing, index 0 would still name an
        // item of the previous scene, and a double button from an earlier load would be wired in
        // again.
        litter.clear();
        windows.clear();
        cutScenes.clear();
        doubleButton = nullptr;
        Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>()->GetTransform()->SetPosition({ 0.0f, 0.0f, -10.0f });
        for (int i = 0; i < Litter; ++i)
            litter.push_back(AddItem("Litter" + std::to_string(i), { -3.0f + 1.5f * static_cast<float>(i), -1.0f }, false));
        // Only two places are defined: index 0 goes to x -3 and any other index to x 3, so a third
        // window would lie on top of the second.
        for (int i = 0; i < Windows; ++i)
            windows.push_back(AddItem("Window" + std::to_string(i), { i == 0 ? -3.0f : 3.0f, 3.0f }, true));

        // Holders on rails of 1/100 unit: the bin's rail at x -7.4 (bin at -6 once in), the
        // sponge's at x 7.46 (sponge at 6 once in).
        auto rail = [](const char* name, float x, float startX) {
            Engine::SceneObject* railObject = Engine::SceneObject::Create(name);
            railObject->GetTransform()->SetPosition({ x, -3.5f, 0.0f });
            // One local unit of the holder is 0.01 in the world: at 140 the bin is at -7.4 + 1.4 =
            // -6, and at its start of -100 it is at -8.4. The sponge starts at 7.46 + 1 = 8.46 and
            // arrives at 7.46 - 1.46 = 6.
            railObject->GetTransform()->SetLocalScale({ 0.01f, 0.01f, 1.0f });
            Engine::SceneObject* holder = Engine::SceneObject::CreateChild(std::string(name) + "Point", railObject->GetTransform());
            holder->GetTransform()->SetLocalPosition({ startX, 0.0f, 0.0f });
            // Cancels the rail's 0.01, so the bin and the sponge keep world scale 1 and their
            // collider radii count in world units.
            holder->GetTransform()->SetLocalScale({ 100.0f, 100.0f, 1.0f });
            return holder->GetTransform();
        };
        trashPoint = rail("Trash", -7.4f, -100.0f);
        Engine::SceneObject* bin = Engine::SceneObject::CreateChild("Bin", trashPoint);
        bin->SetTag("Trash");
        auto* binCollider = bin->AddComponent<Engine::CircleCollider2D>();
        binCollider->SetRadius(0.8f);
        binCollider->SetIsTrigger(true);

        spongePoint = rail("Sponge", 7.46f, 100.0f);
        Engine::SceneObject* spongeObject = Engine::SceneObject::CreateChild("Sponge", spongePoint);
        auto* spongePicture = spongeObject->AddComponent<Engine::SpriteRenderer>();
        spongePicture->SetSortingOrder(10);
        auto* spongeCollider = spongeObject->AddComponent<Engine::CircleCollider2D>();
        spongeCollider->SetRadius(0.5f);
        spongeCollider->SetIsTrigger(true);
        sponge = spongeObject->AddComponent<SpongeTool>();
        sponge->_particle = Engine::SceneObject::CreateChild("Foam", spongeObject->GetTransform())->AddComponent<Engine::ParticleSystem>();

        Engine::SceneObject* barPoint = Engine::SceneObject::Create("BarPoint");
        barPoint->GetTransform()->SetPosition({ 0.0f, 7.0f, 0.0f });
        bar = Engine::SceneObject::CreateChild("Bar", barPoint->GetTransform(), Engine::TransformKind::Rect)->AddComponent<UI::Image>();
        bar->SetType(UI::Image::Type::Filled);

        cutSceneParent = Engine::SceneObject::Create("CutScenes");
        // Only the parent is switched off here. That a single cut scene remains on at the end is
        // the work of CleanBus, which is what the tests check.
        cutSceneParent->SetActive(false);
        for (int i = 0; i < 3; ++i)
            cutScenes.push_back(Engine::SceneObject::CreateChild("CutScene" + std::to_string(i), cutSceneParent->GetTransform()));
        fade = Engine::SceneObject::Create("Fade")->AddComponent<Engine::SpriteRenderer>();
        fade->SetColor({ 0.0f, 0.0f, 0.0f, 0.0f });
        pop = Engine::SceneObject::Create("Coins");
        pop->GetTransform()->SetLocalScale({ 0.0f, 0.0f, 0.0f });
        money = Engine::SceneObject::CreateChild("Count", pop->GetTransform(), Engine::TransformKind::Rect)->AddComponent<UI::Text>();
        next = Engine::SceneObject::Create("Next");
        next->SetActive(false);
        if (withDoubleButton) {
            doubleButton = Engine::SceneObject::Create("Double");
            doubleButton->SetActive(false);
        }

        Engine::SceneObject* holder = Engine::SceneObject::Create("CleanBus");
        // The holder stays inactive until every field is wired, so CleanBus never becomes active
        // with empty lists or null pointers that are filled in a moment later.
        holder->SetActive(false);
        cleaning = holder->AddComponent<CleanBus>();
        for (auto* item : litter)
            cleaning->_earth.push_back(item);
        for (auto* item : windows)
            cleaning->_window.push_back(item);
        cleaning->_congratulation = pop;
        cleaning->_money = money;
        cleaning->_sponge = spongePicture;
        cleaning->_trashPoint = trashPoint;
        cleaning->_spongePoint = spongePoint;
        cleaning->_progresBarPoint = barPoint->GetTransform();
        cleaning->_progres = bar;
        cleaning->_cutSceneParent = cutSceneParent;
        for (auto* cutScene : cutScenes)
            cleaning->_cutScenes.push_back(cutScene);
        cleaning->_fade = fade;
        // Null unless the scene was built with the double button; CleanBus has to cope with both
        // cases.
        cleaning->_double = doubleButton;
        cleaning->_next = next;
        holder->SetActive(true);
        return cleaning;
    }

    static Dirt* DirtOf(Engine::SceneObject* item) { return item->GetComponent<Dirt>(); }

    // Screen pixels of a world point.
    static Engine::Vector2 Screen(Engine::Vector3 world)
    {
        // Needs a loaded scene with a main camera, so call it only while "Cleaning" is up.
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        return { screen.x, screen.y };
    }
    // Presses at the object, moves to the world point in steps, a frame each, and holds there
    // for a few frames (without lifting).
    void DragTo(Engine::SceneObject* object, Engine::Vector2 to)
    {
        // The start is read once, before the press, so the path stays a straight line although the
        // object moves along with the pointer.
        const Engine::Vector3 from = object->GetTransform()->position();
        const Engine::Vector2 start = Screen(from);
        Engine::Input::QueuePointerDown(start.x, start.y);
        // The press gets a frame of its own, so the object can be captured before the first move
        // arrives.
        Tick();
        for (int step = 1; step <= 10; ++step) {
            const float t = static_cast<float>(step) / 10.0f;
            // From (-1.5, -1) to (0, 1.5), step 5 gives t = 0.5 and the point (-0.75, 0.25); step
            // 10 lands on the target itself. The pointer stays down afterwards, so call `Lift`
            // before the next drag.
            const Engine::Vector2 at = Screen({ from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0.0f });
            Engine::Input::QueuePointerMove(at.x, at.y);
            Tick();
        }
        RunFor(0.1f);
    }
    void Lift()
    {
        // Lifting where the pointer already is adds no movement, so the drop happens exactly where
        // the drag ended.
        const Engine::PointerPosition at = Engine::Input::PointerPosition();
        Engine::Input::QueuePointerUp(at.x, at.y);
        Tick();
    }
    bool Played(std::string_view name) const
    {
        return std::find(sounds->played.begin(), sounds->played.end(), name) != sounds->played.end();
    }

    // Set it before `LoadScene`; a scene that is already built does not change.
    bool withDouble { false };
    std::shared_ptr<RecordingSounds> sounds;
    std::vector<Engine::SceneObject*> litter;
    std::vector<Engine::SceneObject*> windows;
    Engine::Transform* trashPoint { nullptr };
    Engine::Transform* spongePoint { nullptr };
    SpongeTool* sponge { nullptr };
    UI::Image* bar { nullptr };
    Engine::SceneObject* cutSceneParent { nullptr };
    std::vector<Engine::SceneObject*> cutScenes;
    Engine::SpriteRenderer* fade { nullptr };
    Engine::SceneObject* pop { nullptr };
    UI::Text* money { nullptr };
    Engine::SceneObject* next { nullptr };
    Engine::SceneObject* doubleButton { nullptr };
    CleanBus* cleaning { nullptr };
};

} // namespace CleaningTests
