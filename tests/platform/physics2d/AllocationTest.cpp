// A steady physics step allocates nothing: colliders moving, some in contacts that stay, none
// beginning or ending.
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Sits on the circles and counts the trigger contacts that begin and end, to show that the
// measured frames really keep their contacts.
class Counter : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider2D&) override { ++enters; }
    void OnTriggerExit(Engine::Collider2D&) override { ++exits; }
    int enters { 0 };
    int exits { 0 };
};

class PhysicsAllocationTest : public EngineTest { };

TEST_F(PhysicsAllocationTest, SteadyStepsWithManyCollidersAllocateNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    // 40 pairs along x: a trigger box and a circle inside it, 3 units from the next pair.
    std::vector<Engine::SceneObject*> circles;
    for (int i = 0; i < 40; ++i) {
        auto* zone = Engine::SceneObject::Create("Zone")->AddComponent<Engine::BoxCollider2D>();
        zone->SetIsTrigger(true);
        zone->GetTransform()->SetPosition({ 3.0f * i, 0.0f, 0.0f });
        // The layers go 0, 1, 2, 0 and so on, while the circles stay on the default layer 0. That
        // gives both colliding pairs and overlapping pairs that the layer rule below has to
        // reject.
        zone->GetSceneObject()->SetLayer(i % 3);
        Engine::SceneObject* circle = Engine::SceneObject::Create("Circle");
        circle->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.2f);
        circle->AddComponent<Counter>();
        circle->GetTransform()->SetPosition({ 3.0f * i, 0.0f, 0.0f });
        circles.push_back(circle);
    }
    // Set before the first tick, so the pairs on layers 2 and 0 never get an enter event.
    Engine::Physics2D::IgnoreLayerCollision(2, 0);
    const float step = Engine::Time::fixedDeltaTime();
    // The contacts begin in these ticks, outside the measured part, and the step's storage can
    // grow to the size it needs.
    for (int i = 0; i < 5; ++i)
        Engine::Tick(step);
    int enters = 0;
    for (Engine::SceneObject* circle : circles)
        enters += circle->GetComponent<Counter>()->enters;
    // Layer 2 falls to i = 2, 5, ... 38, which is 13 zones, leaving 27 contacts.
    ASSERT_EQ(enters, 40 - 13) << "every third zone is on layer 2, which ignores layer 0";

    TestSupport::AllocationCounter::Start();
    for (int frame = 0; frame < 60; ++frame) {
        for (Engine::SceneObject* circle : circles) {
            Engine::Vector3 at = circle->GetTransform()->position();
            // The circle jumps between y = 0.1 and -0.1, so it moves each frame. With its radius
            // of 0.2 it reaches 0.3 at most, inside the box's half height of 0.5, and no contact
            // ends.
            circle->GetTransform()->SetPosition({ at.x, frame % 2 == 0 ? 0.1f : -0.1f, 0.0f });
        }
        Engine::Tick(step);
    }
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    // Summed after the counter has stopped. Any exit would mean that a contact broke and the
    // frames were not steady.
    int exits = 0;
    for (Engine::SceneObject* circle : circles)
        exits += circle->GetComponent<Counter>()->exits;
    EXPECT_EQ(exits, 0);
}

} // namespace
