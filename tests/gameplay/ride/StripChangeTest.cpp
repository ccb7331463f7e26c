// The strip changes of the bus: the table of moves and tilts per strip, the strip learned only
// from the strip triggers (through the physics), the control lock, the move to the bus-stop
// strip and the two strip buttons.
#include "tests/gameplay/ride/BusSceneFixture.h"

#include "gameplay/ride/ButtonBusController.h"
#include "gameplay/ride/RoadStrip.h"
#include "platform/tween/Easing.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace DriveTests;
using DorloBus::Runner::RoadStripT;

class BusStripChange : public BusScene {
protected:
    static constexpr float kStep = 0.025f; // the strip change's 0.2 s is eight frames

    void SetUp() override
    {
        BusScene::SetUp();
        upStrip = Strip("UpStrip", RoadStripT::Up, 2.5f);
        centreStrip = Strip("CentreStrip", RoadStripT::Centre, 0.0f);
        downStrip = Strip("DownStrip", RoadStripT::Down, -2.5f);
        Start();
        bus->_isMove = false; // the strips are short: the bus stays on them
        movement->OnChangeStrip += [this](Engine::Transform& point) { targets.push_back(&point); };
    }

    // A strip trigger along the road at that height (the bus's body meets one at a time).
    Engine::BoxCollider2D* Strip(const char* name, RoadStripT type, float height)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->GetTransform()->SetPosition({ 0.0f, height, 0.0f });
        auto* collider = object->AddComponent<Engine::BoxCollider2D>();
        collider->SetIsTrigger(true);
        collider->SetSize({ 100.0f, 0.5f });
        collider->SetOffset({ 0.0f, 0.5f }); // the body's centre is half a unit above the bus
        object->AddComponent<DorloBus::Runner::RoadStrip>()->SetRoadStripType(type);
        return collider;
    }

    // Puts the bus on a strip the way the physics would: at its height, having entered its trigger.
    void PlaceOn(RoadStripT type)
    {
        const Case& where = At(type);
        busObject->GetTransform()->SetPosition({ 0.0f, where.height, 0.0f });
        busObject->GetTransform()->SetLocalEulerAngles({});
        movement->OnTriggerEnter(*where.strip);
        ASSERT_EQ(movement->RoadStripType(), type);
    }

    struct Case {
        float height;
        Engine::BoxCollider2D* strip;
    };
    Case At(RoadStripT type) const
    {
        switch (type) {
        case RoadStripT::Up:
            return { 2.5f, upStrip };
        case RoadStripT::Down:
            return { -2.5f, downStrip };
        case RoadStripT::Centre:
            break;
        }
        return { 0.0f, centreStrip };
    }

    float Tilt() const { return busObject->GetTransform()->localEulerAngles().z; }

    Engine::BoxCollider2D* upStrip { nullptr };
    Engine::BoxCollider2D* centreStrip { nullptr };
    Engine::BoxCollider2D* downStrip { nullptr };
    std::vector<Engine::Transform*> targets;
};

TEST_F(BusStripChange, EachButtonMovesToTheNeighbouringStripWithItsTilt)
{
    struct Row {
        const char* name;
        RoadStripT on;
        bool up;
        Engine::Transform* target; // null: no move
        float tilt;
    };
    const Row rows[] {
        { "MoveUp on Centre", RoadStripT::Centre, true, upPoint, 7.0f },
        { "MoveUp on Down", RoadStripT::Down, true, centrePoint, 7.0f },
        { "MoveUp on Up", RoadStripT::Up, true, nullptr, 0.0f },
        { "MoveDown on Centre", RoadStripT::Centre, false, downPoint, -4.0f },
        { "MoveDown on Up", RoadStripT::Up, false, centrePoint, -7.0f },
        { "MoveDown on Down", RoadStripT::Down, false, nullptr, 0.0f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlaceOn(row.on);
        // A change under way (to a point half a unit off): the press kills it in every row.
        Engine::Transform* elsewhere = Point("Elsewhere", At(row.on).height + 0.5f);
        movement->ChangeStip(*elsewhere);
        Tick(kStep);
        const float before = BusY();
        targets.clear();

        row.up ? movement->MoveUp() : movement->MoveDown();
        Tick(kStep);
        if (row.target == nullptr) {
            EXPECT_TRUE(targets.empty());
            RunFor(0.5f, kStep);
            EXPECT_EQ(BusY(), before) << "the running height tween is stopped where it was";
            EXPECT_EQ(Tilt(), 0.0f);
            continue;
        }
        Engine::Transform* target = row.target;
        ASSERT_EQ(targets, std::vector<Engine::Transform*> { target });
        const float settled = Tween::Easing::Evaluate(Tween::Ease::OutQuad, kStep / 0.2f);
        EXPECT_NEAR(Tilt(), row.tilt * (1.0f - settled), 1e-4f) << "the tilt settles back to level";
        RunFor(0.2f, kStep);
        EXPECT_EQ(BusY(), target->position().y);
        EXPECT_EQ(Tilt(), 0.0f);
    }
}

TEST_F(BusStripChange, TheStripChangesWhenTheBusEntersItsTriggerNotWhenTheButtonIsPressed)
{
    // The bus starts inside the centre strip's trigger.
    EXPECT_EQ(movement->RoadStripType(), RoadStripT::Centre);
    movement->MoveUp();
    Tick(kStep);
    movement->MoveUp(); // still on Centre: heads for the up point again
    EXPECT_EQ(movement->RoadStripType(), RoadStripT::Centre);
    EXPECT_EQ(targets, (std::vector<Engine::Transform*> { upPoint, upPoint }));

    RunFor(0.3f, kStep); // the body reaches the up strip's trigger
    EXPECT_EQ(BusY(), 2.5f);
    EXPECT_EQ(movement->RoadStripType(), RoadStripT::Up);
    targets.clear();
    movement->MoveUp();
    EXPECT_TRUE(targets.empty());

    movement->MoveDown();
    movement->MoveDown(); // before the centre trigger: from Up again
    EXPECT_EQ(targets, (std::vector<Engine::Transform*> { centrePoint, centrePoint }));
    RunFor(0.3f, kStep);
    EXPECT_EQ(movement->RoadStripType(), RoadStripT::Centre);
    movement->MoveDown();
    RunFor(0.3f, kStep);
    EXPECT_EQ(movement->RoadStripType(), RoadStripT::Down);
    EXPECT_EQ(BusY(), -2.5f);
}

TEST_F(BusStripChange, WithoutControlTheButtonsDoNothingUntilTheBusDrivesAgain)
{
    bus->Stop();
    movement->MoveUp();
    movement->MoveDown();
    RunFor(0.3f, kStep);
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(BusY(), 0.0f);

    bus->Move();
    movement->MoveUp();
    EXPECT_EQ(targets, std::vector<Engine::Transform*> { upPoint });
}

TEST_F(BusStripChange, MoveToBusStopTakesControlAwayAndGoesToTheDownStripWithoutTilt)
{
    const RoadStripT starts[] { RoadStripT::Up, RoadStripT::Centre, RoadStripT::Down };
    for (RoadStripT on : starts) {
        SCOPED_TRACE(int(on));
        movement->SetIsControllable(true);
        PlaceOn(on);
        targets.clear();
        movement->MoveToBusStop();
        EXPECT_FALSE(movement->IsControllable());
        if (on == RoadStripT::Down)
            EXPECT_TRUE(targets.empty());
        else
            EXPECT_EQ(targets, std::vector<Engine::Transform*> { downPoint });
        for (int frame = 0; frame < 10; ++frame) {
            Tick(kStep);
            EXPECT_EQ(Tilt(), 0.0f);
        }
        EXPECT_EQ(BusY(), -2.5f);
    }
}

TEST_F(BusStripChange, TheStripButtonsMoveTheBusWhileTheirControllerIsEnabled)
{
    Engine::SceneObject* canvas = Engine::SceneObject::Create("Buttons", Engine::TransformKind::Rect);
    canvas->SetActive(false);
    auto* up = Engine::SceneObject::CreateChild("Up", canvas->GetTransform())->AddComponent<UI::Button>();
    auto* down = Engine::SceneObject::CreateChild("Down", canvas->GetTransform())->AddComponent<UI::Button>();
    auto* buttons = canvas->AddComponent<DorloBus::Runner::ButtonBusController>();
    buttons->_bus = movement;
    buttons->_upButton = up;
    buttons->_downButton = down;
    canvas->SetActive(true);

    up->onClick.Invoke();
    down->onClick.Invoke();
    EXPECT_EQ(targets, (std::vector<Engine::Transform*> { upPoint, downPoint }));

    buttons->SetEnabled(false);
    up->onClick.Invoke();
    down->onClick.Invoke();
    EXPECT_EQ(targets.size(), 2u);
    buttons->SetEnabled(true);
    up->onClick.Invoke();
    EXPECT_EQ(targets.size(), 3u) << "enabled again: one listener, not two";
}

} // namespace
