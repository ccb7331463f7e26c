// Trigger contacts: which shapes and flags meet, the layer matrix, the order of hooks, colliders
// that stop taking part outside and inside a hook, a body moved by its transform, time scale 0.
#include "platform/engine/Engine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HookRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::BoxCollider2D;
using Engine::CircleCollider2D;
using Engine::Collider2D;
using Engine::Physics2D;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// Make reads this as a two-way choice: Box gives a box collider, and the other value takes the
// circle branch.
enum class Shape { Box, Circle };

// A test places colliders with Make, advances with Step and then reads Triggers, so an expected
// list covers just the steps since the previous read. A contact changes only when a step runs,
// which is why each check of a move, layer or flag has a Step before it.
class TriggerContactsTest : public EngineTest {
protected:
    // One frame of exactly one physics step.
    void Step() { Tick(Engine::Time::fixedDeltaTime()); }

    // An object with a recorder and a collider of unit size (box 1 x 1, circle radius 0.5).
    Collider2D* Make(const char* name, Shape shape, bool trigger, Vector3 position = {}, float angle = 0.0f,
        Vector3 scale = Vector3::One())
    {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetLocalEulerAngles({ 0.0f, 0.0f, angle });
        object->GetTransform()->SetLocalScale(scale);
        // Kept in creation order, because one test finds a recorder by its distance from the end
        // of this list. The pointers do not keep the components alive, so an entry may be used
        // only while its object exists.
        recorders.push_back(object->AddComponent<HookRecorder>(hooks));
        // The two branches have unrelated pointer types, so one is cast to the base class to give
        // the conditional a common type; the other then converts by itself.
        Collider2D* collider = shape == Shape::Box ? static_cast<Collider2D*>(object->AddComponent<BoxCollider2D>())
                                                   : object->AddComponent<CircleCollider2D>();
        // The flag is set before any step has run, so the first step already sees the collider as
        // a trigger or a solid one.
        collider->SetIsTrigger(trigger);
        return collider;
    }

    // The trigger hooks recorded since the last call.
    std::vector<std::string> Triggers()
    {
        // The recorders may log other hooks too, so only lines naming a trigger hook are passed
        // on, in the order they were logged.
        std::vector<std::string> out;
        for (const std::string& line : *hooks) {
            if (line.find("OnTrigger") != std::string::npos)
                out.push_back(line);
        }
        // This drops the skipped lines along with the returned ones, so the next call starts from
        // an empty log.
        hooks->clear();
        return out;
    }

    // Only the transform is written; no collider is told. The tests rely on the next step finding
    // the new position.
    static void MoveTo(Collider2D* collider, Vector3 position) { collider->GetTransform()->SetPosition(position); }

    // One log shared by all recorders that Make adds, so hooks of different objects stand in a
    // single sequence and their relative order can be compared.
    std::shared_ptr<HookLog> hooks = std::make_shared<HookLog>();
    std::vector<HookRecorder*> recorders;
};

using Log = std::vector<std::string>;

TEST_F(TriggerContactsTest, ShapesAndTriggerFlagsDecideWhoEntersAndLeaves)
{
    // A stands at the origin, unturned and at scale one, so a row describes only where B is and
    // how it is turned and scaled.
    struct Case {
        const char* what;
        Shape a;
        Shape b;
        // One flag of the two is enough for a contact to raise trigger hooks, and then both
        // objects hear it, also the one that is not a trigger.
        bool triggerA;
        bool triggerB;
        // Two unit shapes side by side reach 0.5 each, so along x they meet below a distance of 1:
        // 0.9 overlaps and 1.1 does not. A circle at (0.9, 0.9) is 0.57 from the box's corner at
        // (0.5, 0.5), more than its radius 0.5, although their bounding boxes overlap.
        Vector3 positionB;
        // Turned by 45 degrees, a unit box reaches 0.707 along x instead of 0.5. With the other
        // shape's 0.5 that makes 1.207, so a distance of 1.15 meets, while the same box unturned
        // would reach only 1.0.
        float angleB;
        // Scale 2 along x doubles the reach to 1.0, and 0.5 + 1.0 = 1.5 covers the distance 1.4.
        // For the circle this scale is uneven, yet it must still grow to radius 1. At scale zero
        // the circle has no extent and meets nothing, even at the same centre.
        Vector3 scaleB;
        bool meet;
    };
    const Case cases[] = {
        { "boxes overlapping, both triggers", Shape::Box, Shape::Box, true, true, { 0.9f, 0.0f, 0.0f }, 0.0f, Vector3::One(), true },
        { "boxes overlapping, one trigger", Shape::Box, Shape::Box, false, true, { 0.0f, 0.9f, 0.0f }, 0.0f, Vector3::One(), true },
        { "boxes overlapping, no trigger", Shape::Box, Shape::Box, false, false, { 0.5f, 0.0f, 0.0f }, 0.0f, Vector3::One(), false },
        { "boxes apart", Shape::Box, Shape::Box, true, true, { 1.1f, 0.0f, 0.0f }, 0.0f, Vector3::One(), false },
        { "box turned 45 degrees reaches with its corner", Shape::Box, Shape::Box, true, false, { 1.15f, 0.0f, 0.0f }, 45.0f, Vector3::One(), true },
        { "box scaled twice as wide reaches", Shape::Box, Shape::Box, true, false, { 1.4f, 0.0f, 0.0f }, 0.0f, { 2.0f, 1.0f, 1.0f }, true },
        { "box and circle overlapping", Shape::Box, Shape::Circle, true, false, { 0.95f, 0.0f, 0.0f }, 0.0f, Vector3::One(), true },
        { "circle off the box's corner", Shape::Box, Shape::Circle, true, false, { 0.9f, 0.9f, 0.0f }, 0.0f, Vector3::One(), false },
        { "circle at a turned box's corner", Shape::Circle, Shape::Box, true, false, { 1.15f, 0.0f, 0.0f }, 45.0f, Vector3::One(), true },
        { "circles overlapping", Shape::Circle, Shape::Circle, false, true, { 0.9f, 0.0f, 0.0f }, 0.0f, Vector3::One(), true },
        { "circle scaled up reaches", Shape::Circle, Shape::Circle, true, true, { 1.4f, 0.0f, 0.0f }, 0.0f, { 2.0f, 1.0f, 1.0f }, true },
        { "circles apart", Shape::Circle, Shape::Circle, true, true, { 1.1f, 0.0f, 0.0f }, 0.0f, Vector3::One(), false },
        { "circle of no size", Shape::Circle, Shape::Circle, true, true, { 0.0f, 0.0f, 0.0f }, 0.0f, Vector3::Zero(), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Collider2D* a = Make("A", c.a, c.triggerA);
        Collider2D* b = Make("B", c.b, c.triggerB, c.positionB, c.angleB, c.scaleB);
        Step();
        // A comes first because it was created first; a pair that does not meet must leave the log
        // empty.
        const Log entered = c.meet ? Log { "A:OnTriggerEnter(B)", "B:OnTriggerEnter(A)" } : Log {};
        EXPECT_EQ(Triggers(), entered);
        EXPECT_EQ(Physics2D::IsTouching(*a, *b), c.meet);
        Step();
        EXPECT_EQ(Triggers(), Log {}) << "a contact that stays raises nothing";
        // x 10 is out of reach for the shapes of every row. For pairs that never met, this also
        // shows that no exit is raised without an enter.
        MoveTo(b, { 10.0f, 0.0f, 0.0f });
        Step();
        const Log left = c.meet ? Log { "A:OnTriggerExit(B)", "B:OnTriggerExit(A)" } : Log {};
        EXPECT_EQ(Triggers(), left);
        EXPECT_FALSE(Physics2D::IsTouching(*a, *b));
        // Destroyed at once, not at the end of a frame, so that the next row's step sees only its
        // own pair.
        Engine::DestroyImmediate(a->GetSceneObject());
        Engine::DestroyImmediate(b->GetSceneObject());
        // The destruction may have logged hooks of its own, which must not count for the next row.
        hooks->clear();
    }
}

TEST_F(TriggerContactsTest, TheLayerMatrixDecidesWhichLayersMeet)
{
    // The two boxes overlap by 0.5 and stay in place for the whole test, so any enter or exit
    // comes from a change of layer or matrix alone.
    Collider2D* bus = Make("Bus", Shape::Box, false);
    Make("Zone", Shape::Box, true, { 0.5f, 0.0f, 0.0f });
    bus->GetSceneObject()->SetLayer(13);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 13)) << "every layer meets by default";

    Physics2D::IgnoreLayerCollision(0, 13);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(13, 0)) << "symmetric";
    Step();
    EXPECT_EQ(Triggers(), Log {});

    // Passing false lifts the ignore, and naming the layers in the other order must reach the same
    // entry. The overlap that was there all along now counts as an enter.
    Physics2D::IgnoreLayerCollision(13, 0, false);
    Step();
    EXPECT_EQ(Triggers(), (Log { "Bus:OnTriggerEnter(Zone)", "Zone:OnTriggerEnter(Bus)" }));

    // Ignoring the pair, or moving the object to a layer that does not meet, ends the contact.
    Physics2D::IgnoreLayerCollision(13, 0);
    Step();
    EXPECT_EQ(Triggers(), (Log { "Bus:OnTriggerExit(Zone)", "Zone:OnTriggerExit(Bus)" }));
    // Layer 5 is not ignored against the zone's layer 0, so the same overlap enters again without
    // any movement.
    bus->GetSceneObject()->SetLayer(5);
    Step();
    EXPECT_EQ(Triggers(), (Log { "Bus:OnTriggerEnter(Zone)", "Zone:OnTriggerEnter(Bus)" }));
    bus->GetSceneObject()->SetLayer(13);
    Step();
    EXPECT_EQ(Triggers(), (Log { "Bus:OnTriggerExit(Zone)", "Zone:OnTriggerExit(Bus)" }));

    // The message is looked up in the fixture's log of engine messages, which is separate from the
    // hook log.
    Physics2D::IgnoreLayerCollision(0, 32);
    EXPECT_TRUE(log.Contains("layers are 0 to 31")) << "a layer out of range is refused";
    // The ignore between 0 and 13 is lifted as well, so the layer number 40 is what keeps the pair
    // apart in the next step.
    bus->GetSceneObject()->SetLayer(40);
    Physics2D::IgnoreLayerCollision(0, 13, false);
    Step();
    EXPECT_EQ(Triggers(), Log {}) << "a layer outside 0 to 31 meets none";

    Engine::Reset();
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 13)) << "a reset lets every layer meet again";
}

TEST_F(TriggerContactsTest, ExitsComeBeforeEntersAndPairsGoInCreationOrder)
{
    // Placed right to left, so that the order along x is the reverse of the creation order.
    Collider2D* a = Make("A", Shape::Box, true, { 0.6f, 0.0f, 0.0f });
    // The outermost centres are 0.6 apart, less than 1, so all three pairs overlap: A with B, A
    // with C, and B with C.
    Make("B", Shape::Box, true, { 0.3f, 0.0f, 0.0f });
    Make("C", Shape::Box, true, { 0.0f, 0.0f, 0.0f });
    Step();
    EXPECT_EQ(Triggers(), (Log { "A:OnTriggerEnter(B)", "B:OnTriggerEnter(A)", "A:OnTriggerEnter(C)",
                              "C:OnTriggerEnter(A)", "B:OnTriggerEnter(C)", "C:OnTriggerEnter(B)" }));

    // A leaves B and C, and a new D meets A where it lands.
    MoveTo(a, { 5.0f, 0.0f, 0.0f });
    // D is no trigger, but A is, which is enough. Their centres are 0.5 apart, and B and C are far
    // out of D's reach.
    Make("D", Shape::Circle, false, { 5.5f, 0.0f, 0.0f });
    Step();
    // B and C still overlap and so raise nothing. Both of A's exits precede the new enter, though
    // they belong to the same step.
    EXPECT_EQ(Triggers(), (Log { "A:OnTriggerExit(B)", "B:OnTriggerExit(A)", "A:OnTriggerExit(C)",
                              "C:OnTriggerExit(A)", "A:OnTriggerEnter(D)", "D:OnTriggerEnter(A)" }));
}

TEST_F(TriggerContactsTest, AColliderThatStopsTakingPartEndsItsContactsAndStartsAfreshLater)
{
    struct Case {
        const char* what;
        std::function<void(Collider2D*)> stop;
        std::function<void(Collider2D*)> resume; // null: it does not come back
        // When only the collider goes, Hazard's object stays active and hears its own exit. When
        // the object is inactive or destroyed, only Bus hears it.
        Log exits;
    };
    const Case cases[] = {
        { "object deactivated", [](Collider2D* c) { c->GetSceneObject()->SetActive(false); },
            [](Collider2D* c) { c->GetSceneObject()->SetActive(true); }, { "Bus:OnTriggerExit(Hazard)" } },
        { "parent deactivated", [](Collider2D* c) { c->GetTransform()->parent()->GetSceneObject()->SetActive(false); },
            [](Collider2D* c) { c->GetTransform()->parent()->GetSceneObject()->SetActive(true); }, { "Bus:OnTriggerExit(Hazard)" } },
        { "collider disabled", [](Collider2D* c) { c->SetEnabled(false); }, [](Collider2D* c) { c->SetEnabled(true); },
            { "Bus:OnTriggerExit(Hazard)", "Hazard:OnTriggerExit(Bus)" } },
        { "object destroyed", [](Collider2D* c) { Engine::Destroy(c->GetSceneObject()); }, nullptr, { "Bus:OnTriggerExit(Hazard)" } },
        { "collider destroyed", [](Collider2D* c) { Engine::Destroy(c); }, nullptr,
            { "Bus:OnTriggerExit(Hazard)", "Hazard:OnTriggerExit(Bus)" } },
        { "object destroyed at once", [](Collider2D* c) { Engine::DestroyImmediate(c->GetSceneObject()); }, nullptr,
            { "Bus:OnTriggerExit(Hazard)" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* road = SceneObject::Create("Road");
        Collider2D* bus = Make("Bus", Shape::Box, false);
        Collider2D* hazard = Make("Hazard", Shape::Circle, true, { 0.8f, 0.0f, 0.0f });
        // The parent exists for the row that deactivates it; the other rows run with the same
        // hierarchy.
        hazard->GetTransform()->SetParent(road->GetTransform());
        Step();
        // Without the two enters there would be no contact to end, and the checks below would say
        // nothing, so the test stops here.
        ASSERT_EQ(Triggers().size(), 2u);

        c.stop(hazard);
        Step(); // the exit comes in this frame's step, or in the destroy phase of the frame before
        EXPECT_EQ(Triggers(), c.exits);
        Step();
        EXPECT_EQ(Triggers(), Log {}) << "an ended contact ends once";
        // An empty function converts to false. In those rows the collider is gone, so its pointer
        // must not be used again.
        if (c.resume) {
            c.resume(hazard);
            Step();
            EXPECT_EQ(Triggers(), (Log { "Bus:OnTriggerEnter(Hazard)", "Hazard:OnTriggerEnter(Bus)" }))
                << "taking part again, it enters again";
        }
        // Hazard is a child of Road and goes with it in the rows where it still exists.
        Engine::DestroyImmediate(road);
        Engine::DestroyImmediate(bus->GetSceneObject());
        hooks->clear();
    }
}

TEST_F(TriggerContactsTest, HooksMayDeactivateOrDestroyWhatTheyTouch)
{
    struct Case {
        const char* what;
        // Also the offset of the acting recorder in creation order: Bus, Hazard, Coin.
        int actor;     // 0: the bus acts in its enter hook, 1: the hazard does
        int action;    // 0 deactivate the hazard, 1 destroy it, 2 destroy it at once
        Log onEnter;   // the trigger hooks of the entering frame
        Log afterward; // those of the next step
    };
    // Pairs go in the order Bus-Hazard, Bus-Coin, Hazard-Coin, so the action in the first pair
    // must still suppress the last. Coin spans x 0.5 to 1.5 and just touches Bus's edge at 0.5,
    // which counts as meeting. A deferred destroy puts the exit after the frame's enters; an
    // immediate one raises it inside Bus's hook, before Coin's pair.
    const Case cases[] = {
        { "the hazard deactivates itself", 1, 0,
            { "Bus:OnTriggerEnter(Hazard)", "Hazard:OnTriggerEnter(Bus)", "Bus:OnTriggerEnter(Coin)", "Coin:OnTriggerEnter(Bus)" },
            { "Bus:OnTriggerExit(Hazard)" } },
        { "the bus deactivates the hazard before it hears", 0, 0,
            { "Bus:OnTriggerEnter(Hazard)", "Bus:OnTriggerEnter(Coin)", "Coin:OnTriggerEnter(Bus)" },
            { "Bus:OnTriggerExit(Hazard)" } },
        { "the hazard destroys itself (the exit comes when it is destroyed)", 1, 1,
            { "Bus:OnTriggerEnter(Hazard)", "Hazard:OnTriggerEnter(Bus)", "Bus:OnTriggerEnter(Coin)", "Coin:OnTriggerEnter(Bus)",
                "Bus:OnTriggerExit(Hazard)" },
            {} },
        { "the bus destroys the hazard at once", 0, 2,
            { "Bus:OnTriggerEnter(Hazard)", "Bus:OnTriggerExit(Hazard)", "Bus:OnTriggerEnter(Coin)", "Coin:OnTriggerEnter(Bus)" },
            {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make("Bus", Shape::Box, false);
        Collider2D* hazard = Make("Hazard", Shape::Box, true, { 0.5f, 0.0f, 0.0f });
        // A later pair whose enter comes after the hook: the deactivated or destroyed hazard
        // must not enter it.
        Make("Coin", Shape::Circle, true, { 1.0f, 0.0f, 0.0f });
        // A handle rather than a pointer: Bus hears a second enter, from Coin, when the hazard may
        // already be destroyed, and Get then returns null.
        Engine::Handle<SceneObject> target(hazard->GetSceneObject());
        // The last three recorders are this row's Bus, Hazard and Coin. With three in the list and
        // actor 1, the index is 3 - 3 + 1 = 1, the Hazard.
        HookRecorder* actor = recorders[recorders.size() - 3 + static_cast<size_t>(c.actor)];
        const int action = c.action;
        actor->onHook = [target, action](std::string_view hook) {
            // Reacting to enters alone keeps the exit that the action causes from triggering the
            // action again.
            if (hook.find("OnTriggerEnter(") == std::string_view::npos || !target.Get())
                return;
            if (action == 0)
                target.Get()->SetActive(false);
            else if (action == 1)
                Engine::Destroy(target.Get());
            else
                Engine::DestroyImmediate(target.Get());
        };
        Step();
        EXPECT_EQ(Triggers(), c.onEnter) << "the hazard never enters the coin";
        Step();
        EXPECT_EQ(Triggers(), c.afterward);
        if (c.action == 0) {
            // The hook must go first, or the enter that follows the reactivation would switch the
            // hazard off again.
            actor->onHook = nullptr; // still alive: it was only deactivated
            target.Get()->SetActive(true);
            Step();
            // Bus and Coin have stayed in contact throughout, so only the hazard's two pairs
            // enter.
            EXPECT_EQ(Triggers(), (Log { "Bus:OnTriggerEnter(Hazard)", "Hazard:OnTriggerEnter(Bus)",
                                      "Hazard:OnTriggerEnter(Coin)", "Coin:OnTriggerEnter(Hazard)" }))
                << "re-activated, the hazard reacts to its next contact";
        }
        Engine::Reset();
        // The reset has removed the objects, so the stored pointers are stale.
        recorders.clear();
        hooks->clear();
    }
}

class Thrower : public Engine::Component {
public:
    // Throws on enter only; the text and the exception's type are both looked for in the log
    // below.
    void OnTriggerEnter(Collider2D&) override { throw std::runtime_error("no entry"); }
};

TEST_F(TriggerContactsTest, AThrowingHookIsLoggedAndTheOthersStillHear)
{
    Collider2D* bus = Make("Bus", Shape::Box, false);
    // Bus now has two components that hear the enter, the recorder from Make and this one. Neither
    // Bus's recorder nor Zone's may miss the hook because of the throw.
    bus->GetSceneObject()->AddComponent<Thrower>();
    Make("Zone", Shape::Box, true, { 0.5f, 0.0f, 0.0f });
    // A shape gone wrong meets nothing and does not disturb the others.
    Make("Lost", Shape::Box, true, { std::nanf(""), 0.0f, 0.0f });
    Step();
    EXPECT_EQ(Triggers(), (Log { "Bus:OnTriggerEnter(Zone)", "Zone:OnTriggerEnter(Bus)" }));
    EXPECT_TRUE(log.Contains("runtime_error: no entry (in OnTriggerEnter of Thrower on 'Bus')"));
}

TEST_F(TriggerContactsTest, ABodyMovedByItsParentEntersAndLeavesOverSteps)
{
    SceneObject* busRoot = SceneObject::Create("BusRoot");
    Collider2D* bus = Make("Bus", Shape::Box, false);
    bus->GetTransform()->SetParent(busRoot->GetTransform());
    Collider2D* zone = Make("Zone", Shape::Box, true, { 5.0f, 0.0f, 0.0f });
    // The downcast holds because Make was asked for a box. Two wide at x 5, the zone spans x 4 to
    // 6, and Bus adds 0.5 on either side.
    static_cast<BoxCollider2D*>(zone)->SetSize({ 2.0f, 1.0f });

    // -1 stands for not seen. A repeated enter or exit would overwrite the step, so the checks
    // below also catch a late second one.
    int enteredAt = -1;
    int leftAt = -1;
    for (int step = 1; step <= 25; ++step) {
        // Only the parent moves, so the collider has to follow through the hierarchy. Step 8 gives
        // x 3.2 and step 9 gives 3.6; step 16 gives 6.4 and step 17 gives 6.8. No step lands on
        // the limits 3.5 or 6.5, so exact touching plays no part.
        busRoot->GetTransform()->SetPosition({ 0.4f * step, 0.0f, 0.0f });
        Step();
        for (const std::string& line : Triggers()) {
            if (line == "Bus:OnTriggerEnter(Zone)")
                enteredAt = step;
            if (line == "Bus:OnTriggerExit(Zone)")
                leftAt = step;
        }
    }
    EXPECT_EQ(enteredAt, 9) << "x 3.6: the boxes overlap from x 3.5";
    EXPECT_EQ(leftAt, 17) << "x 6.8: they part after x 6.5";
}

TEST_F(TriggerContactsTest, NoContactStepRunsAtTimeScaleZero)
{
    Make("Bus", Shape::Box, false);
    Collider2D* zone = Make("Zone", Shape::Box, true, { 5.0f, 0.0f, 0.0f });
    Engine::Time::SetTimeScale(0.0f);
    MoveTo(zone, { 0.5f, 0.0f, 0.0f });
    // A second of frames passes with the boxes already overlapping, yet no physics step may run to
    // notice it.
    RunFor(1.0f);
    EXPECT_EQ(Triggers(), Log {});
    // Step counts on scaled time to fill one physics step, so the scale has to be back at 1 before
    // it. The move made while time stood still is found then.
    Engine::Time::SetTimeScale(1.0f);
    Step();
    EXPECT_EQ(Triggers(), (Log { "Bus:OnTriggerEnter(Zone)", "Zone:OnTriggerEnter(Bus)" }));
}

} // namespace
