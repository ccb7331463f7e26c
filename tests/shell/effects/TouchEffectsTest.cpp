// The particle object under every released finger.
#include "shell/effects/TouchEffects.h"
#include "tests/shell/clips/ClipTestScene.h"

#include <gtest/gtest.h>

namespace {

using TouchEffectsTest = ClipTest; // the camera and screen of the tap tests

// Presses and releases the pointer on the fixture's screen and checks which object from the
// TouchEffects list is shown, and where. A release moves one entry to the world point of the touch
// and leaves it the only active one, and the next release takes a different entry. The list holds
// transforms of objects that live in the scene, so it may be empty or hold an entry whose object
// has been destroyed.
TEST_F(TouchEffectsTest, EveryReleaseShowsExactlyOneParticleWhereTheFingerLifted)
{
    auto* effects = Engine::SceneObject::Create("Effects")->AddComponent<TouchEffects>();
    std::vector<Engine::SceneObject*> objects;
    for (const char* name : { "A", "B", "C" }) {
        Engine::SceneObject* particle = Engine::SceneObject::Create(name);
        // The particles start inactive, so an active one must have been switched on by a release.
        particle->SetActive(false);
        objects.push_back(particle);
        effects->particles.push_back(particle->GetTransform());
    }
    Engine::SceneObject* shownBefore = nullptr;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // x repeats after four rounds and y after three, so the twelve rounds use twelve different
        // points and a position left over from an earlier round cannot pass.
        const Engine::Vector3 at { float(i % 4) - 1.5f, float(i % 3) - 1.0f, 0.0f };
        // One world unit is 60 pixels around the screen point (400, 300). Round 0, at (-1.5, -1),
        // therefore presses pixel (310, 240).
        Engine::Input::QueuePointerDown(400.0f + at.x * 60.0f, 300.0f + at.y * 60.0f);
        Tick();
        Engine::Input::QueuePointerUp(400.0f + at.x * 60.0f, 300.0f + at.y * 60.0f);
        Tick();
        Engine::SceneObject* shown = nullptr;
        int active = 0;
        for (Engine::SceneObject* object : objects) {
            if (object->ActiveSelf()) {
                ++active;
                shown = object;
            }
        }
        ASSERT_EQ(active, 1);
        // Depth 0: the touch's point on the camera's own plane (z = -10).
        const Engine::Vector3 position = shown->GetTransform()->position();
        EXPECT_TRUE(Engine::Vector3::Approximately(position, { at.x, at.y, -10.0f }))
            << position.x << "," << position.y << "," << position.z;
        EXPECT_NE(shown, shownBefore) << "the particle shown now is not taken again";
        shownBefore = shown;
    }
}

TEST_F(TouchEffectsTest, NoParticlesOrDestroyedOnesAreNoFault)
{
    auto* effects = Engine::SceneObject::Create("Effects")->AddComponent<TouchEffects>();
    effects->GetParticle({ 1.0f, 1.0f, 0.0f });
    Engine::SceneObject* gone = Engine::SceneObject::Create("Gone");
    effects->particles.push_back(gone->GetTransform());
    Engine::DestroyImmediate(gone);
    Engine::Input::QueuePointerDown(400, 300);
    Engine::Input::QueuePointerUp(400, 300);
    RunFor(0.1f);
    EXPECT_FALSE(log.Contains("TouchEffects"));
}

} // namespace
