// The bus's look: the stored wheels on both wheel slots ("1" on a first start), the stored
// sticker on its slot (none when empty), the garage's setters, stored names that the skeleton
// does not know, and the single instance that never outlives its bus.
#include "gameplay/ride/Bus.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Preferences;

class BusLookTest : public EngineTest {
protected:
    // A bus on a skeleton with the three slots and a few names each; its hooks run when `active`.
    Bus* MakeBus(bool active = true, Engine::Scene* scene = nullptr)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("BusSkeleton", Engine::TransformKind::Plain, scene);
        object->SetActive(false);
        skeleton = object->AddComponent<Skeleton::SkeletonAnimation>();
        const std::vector<std::string> wheels { "1", "2", "3" };
        skeleton->SetSkeletonData(std::make_shared<Skeleton::SkeletonData>("Bus", std::vector<Skeleton::Animation> {},
            std::vector<std::string> { "default" },
            std::vector<Skeleton::Slot> { { "Stickers", { "1", "2" }, "" }, { "WheelsFront", wheels, "" },
                { "WheelsBack", wheels, "" } },
            4.0f, 2.0f));
        auto* bus = object->AddComponent<Bus>();
        bus->_anim = skeleton;
        object->SetActive(active);
        return bus;
    }
    std::vector<std::string> Look() const
    {
        return { skeleton->attachment("WheelsFront"), skeleton->attachment("WheelsBack"), skeleton->attachment("Stickers") };
    }

    Skeleton::SkeletonAnimation* skeleton { nullptr };
};

TEST_F(BusLookTest, AFirstStartStoresAndShowsWheelsOneAndNoSticker)
{
    MakeBus();
    EXPECT_EQ(Look(), (std::vector<std::string> { "", "", "" })) << "dressed in the start hook";
    Tick();
    EXPECT_EQ(Preferences::GetString("wheels"), "1");
    EXPECT_EQ(Look(), (std::vector<std::string> { "1", "1", "" }));
    EXPECT_FALSE(log.Contains("Bus: "));
}

TEST_F(BusLookTest, TheGaragesChoicesAreStoredAndShownAndUnknownNamesLeaveTheSlot)
{
    Preferences::SetString("wheels", "3");
    Preferences::SetString("stickers", "2");
    Bus* bus = MakeBus();
    Tick();
    EXPECT_EQ(Look(), (std::vector<std::string> { "3", "3", "2" }));

    // Each step sets one name; an unknown one is logged with the name and the slot, is stored as
    // given, and leaves the slots as they are.
    struct Step {
        bool wheels; // SetWheels, else SetStickers
        const char* name;
        std::vector<std::string> look;
        std::vector<std::string> logged;
    };
    const Step steps[] {
        { false, "1", { "3", "3", "1" }, {} },
        { true, "2", { "2", "2", "1" }, {} },
        { true, "9", { "2", "2", "1" },
            { "QEV Game ► Bus: the stored wheels \"9\" is not an attachment of the slot \"WheelsFront\" of the skeleton "
              "Bus; the slot keeps \"2\"",
                "QEV Game ► Bus: the stored wheels \"9\" is not an attachment of the slot \"WheelsBack\" of the skeleton "
                "Bus; the slot keeps \"2\"" } },
        { true, "3", { "3", "3", "1" }, {} },
        { false, "7", { "3", "3", "1" },
            { "QEV Game ► Bus: the stored stickers \"7\" is not an attachment of the slot \"Stickers\" of the skeleton "
              "Bus; the slot keeps \"1\"" } },
        { false, "", { "3", "3", "" }, {} },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.wheels ? "wheels" : "stickers") + " \"" + step.name + "\"");
        log.Clear();
        step.wheels ? bus->SetWheels(step.name) : bus->SetStickers(step.name);
        EXPECT_EQ(Preferences::GetString(step.wheels ? "wheels" : "stickers"), step.name);
        EXPECT_EQ(Look(), step.look);
        EXPECT_EQ(log.Count("Bus: "), step.logged.size());
        for (const std::string& line : step.logged)
            EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(BusLookTest, TheInstanceIsTheFirstLivingBusAndReadsNullOnceItsSceneIsGone)
{
    Engine::Scene* garage = Engine::SceneManager::CreateScene("Garage");
    Bus* first = MakeBus(true, garage);
    Bus* second = MakeBus();
    EXPECT_EQ(Bus::instance(), first);
    Engine::SceneManager::UnloadSceneAsync(garage);
    RunFor(0.1f);
    EXPECT_EQ(Bus::instance(), nullptr);
    second->SetEnabled(false);
    second->SetEnabled(true);
    EXPECT_EQ(Bus::instance(), second) << "a later one takes over once the first is gone";
}

} // namespace
