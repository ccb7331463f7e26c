// The engine's own animated components: particle systems and the simple clip player, advanced in
// frame phase 7 in scaled time while enabled and active.
#include "platform/engine/Animation.h"
#include "platform/engine/Objects.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

class AnimatedComponentsTest : public EngineTest { };

TEST_F(AnimatedComponentsTest, AParticleSystemPlaysWithItsChildrenAndAOneShotStopsByItself)
{
    SceneObject* root = SceneObject::Create("Sparks");
    auto* system = root->AddComponent<ParticleSystem>();
    // Only the parent is made a one-shot; the child keeps looping, which is why it outlives the
    // parent below.
    system->loop = false;
    system->duration = 0.5f;
    SceneObject* child = SceneObject::CreateChild("Glow", root->GetTransform());
    auto* glow = child->AddComponent<ParticleSystem>();
    EXPECT_TRUE(system->isStopped());

    system->Play();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(glow->isPlaying()) << "Play reaches the child systems";
    RunFor(0.6f);
    EXPECT_TRUE(system->isStopped()) << "a one-shot ends after its duration";
    EXPECT_TRUE(glow->isPlaying()) << "a looping child plays on";

    // The child is stopped first, so that the next call can show that Play(false) leaves child
    // systems alone.
    glow->Stop();
    system->Play(false);
    EXPECT_FALSE(glow->isPlaying());
    EXPECT_EQ(system->playCount(), 2);

    // Time stands still while the object is inactive and while the game is paused.
    system->loop = true;
    // Starts again from zero, so both checks below can expect exactly 0 after time that must not
    // count.
    system->Play(false);
    root->SetActive(false);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(system->time(), 0.0f);
    root->SetActive(true);
    Time::SetTimeScale(0.0f);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(system->time(), 0.0f);
}

TEST_F(AnimatedComponentsTest, AClipPlaysFromItsStartFiresItsEventsOnceAndStopsAtItsEnd)
{
    SceneObject* object = SceneObject::Create("Wrench");
    auto* animation = object->AddComponent<Animation>();
    // The first clip added is the one that Play without a name starts.
    animation->AddClip("Turn", 0.5f);
    animation->AddClip("Spin", 0.25f, true);
    std::vector<std::string> fired;
    // Events at the very start and at the very end of a clip are the edge cases: both must fire,
    // each once.
    animation->AddEvent("Turn", 0.0f, [&] { fired.push_back("start"); });
    animation->AddEvent("Turn", 0.5f, [&] { fired.push_back("end"); });
    animation->AddEvent("Spin", 0.25f, [&] { fired.push_back("spin"); });

    EXPECT_EQ(animation->clip(), "Turn");
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(log.Contains("Animation on 'Wrench': the clip 'Missing' does not exist"));
    EXPECT_FALSE(animation->isPlaying());

    ASSERT_TRUE(animation->Play());
    // Twice the clip's length, so an event that fired again after the end would show up.
    RunFor(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string> { "start", "end" }));
    EXPECT_FALSE(animation->isPlaying());

    // A looping clip fires its end event once per pass.
    fired.clear();
    animation->Play("Spin");
    RunFor(1.0f - 1e-3f);
    // About one second holds four passes of 0.25 s, hence four end events.
    EXPECT_EQ(fired.size(), 4u);
    EXPECT_TRUE(animation->IsPlaying("Spin"));
}

TEST_F(AnimatedComponentsTest, AnEventMayPlayAnotherClipOrDestroyItsObjectAndADeadTargetIsSkipped)
{
    SceneObject* object = SceneObject::Create("Label");
    auto* animation = object->AddComponent<Animation>();
    animation->AddClip("FlyOut", 0.2f);
    animation->AddClip("Settle", 1.0f);
    SceneObject* listener = SceneObject::Create("Listener");
    int heard = 0;
    std::vector<std::string> fired;
    // This event is tied to the listener's object id. The listener is destroyed before playing
    // starts, so the event is skipped and the count stays zero.
    animation->AddEvent("FlyOut", 0.2f, [&] { ++heard; }, listener->GetObjectId());
    // Three events share the time 0.2 and run in the order they were added. This one switches the
    // clip, so the event added after it must not fire.
    animation->AddEvent("FlyOut", 0.2f, [&] {
        fired.push_back("flown");
        animation->Play("Settle");
    });
    animation->AddEvent("FlyOut", 0.2f, [&] { fired.push_back("not reached: the clip changed"); });
    animation->AddEvent("Settle", 0.5f, [&] {
        fired.push_back("settled");
        // Destroys the object whose animation is calling this event, so the player must cope with
        // losing its object in the middle of its own update.
        Destroy(object);
    });
    Destroy(listener);
    animation->Play();
    // FlyOut ends at 0.2 s and Settle's event comes 0.5 s later, so both fall within the second.
    RunFor(1.0f);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(fired, (std::vector<std::string> { "flown", "settled" }));
}

TEST_F(AnimatedComponentsTest, ASteadyFrameOfLoopingAnimationsAllocatesNothing)
{
    for (int i = 0; i < 8; ++i) {
        SceneObject* object = SceneObject::Create("Prop" + std::to_string(i));
        auto* animation = object->AddComponent<Animation>();
        // The name is too long for a string's internal buffer, so a copy of it made in any
        // measured frame would be counted as an allocation.
        animation->AddClip("a_rather_long_clip_name_beyond_small_strings", 0.3f, true);
        animation->AddEvent("a_rather_long_clip_name_beyond_small_strings", 0.1f, [] { });
        animation->Play();
        object->AddComponent<ParticleSystem>()->Play();
    }
    // Longer than one pass of 0.3 s, so the event and the wrap have both happened before counting
    // starts.
    RunFor(0.5f);
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "allocation counting is off in this build";
    TestSupport::AllocationCounter::Start();
    for (int frame = 0; frame < 30; ++frame)
        Tick();
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
}

} // namespace
