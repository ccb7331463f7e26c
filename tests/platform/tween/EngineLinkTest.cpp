// The library inside the real frame loop: its animator advances tweens in Engine::Tick, and links
// to engine objects end tweens when the objects are destroyed.
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tween::Ease;
using Tween::Library;
using Tween::TweenHandle;

namespace TweenTests {

// Runs tweens through Engine::Tick instead of stepping the library by hand. Both engine and
// library start afresh for each test, and a scene is made only if the reset left none active. The
// reset at the end matters because the tweens' callbacks refer to local variables of the test that
// has just returned.
class TweenInFrameLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Reset();
        Library::Reset();
        if (!Engine::SceneManager::GetActiveScene())
            Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("TweenTestScene"));
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(TweenInFrameLoop, TweensAdvanceOncePerFrameInTheFrameLoop)
{
    float value = 0.0f;
    int updates = 0;
    // The start is what the getter returns, 0, so with a linear ease the value equals the seconds
    // passed.
    Library::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { ++updates; });
    Engine::Tick(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    Engine::Tick(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Two frames gave two updates: a second registration of the animator would show here as a
    // doubled count.
    EXPECT_EQ(updates, 2);
}

TEST_F(TweenInFrameLoop, TheAnimatorIsRegisteredAgainAfterAnEngineReset)
{
    // These settings mark the library as initialized, so the check after the engine reset can tell
    // that they were dropped.
    Library::Init(false, true, Tween::LogBehaviour::Default);
    Engine::Reset();
    // The reset started the library over as a fresh process: settings back to the defaults.
    EXPECT_FALSE(Library::Settings().initialized);
    float value = 0.0f;
    // No Init call comes before this, so making a tween has to be enough to get the library
    // advanced by the frame loop again.
    Library::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Engine::Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

// Follows a linked tween through the frame in which its object goes and the frames after it.
// Neither completion nor kill may be reported, and the setter must not run again.
TEST_F(TweenInFrameLoop, ATweenLinkedToADestroyedObjectDiesWithoutItsCallbacks)
{
    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    ASSERT_NE(target, nullptr);
    float value = 0.0f;
    std::vector<std::string> events;
    int setterCalls = 0;
    TweenHandle tween = Library::To([&] { return value; },
        [&](float v) {
            value = v;
            ++setterCalls;
        },
        1.0f, 1.0f)
                            .SetLink(target->GetObjectId())
                            .OnUpdate([&] { events.push_back("update"); })
                            .OnComplete([&] { events.push_back("complete"); })
                            .OnKill([&] { events.push_back("kill"); });
    Engine::Tick(0.1f);
    EXPECT_EQ(events, std::vector<std::string> { "update" });

    Engine::Destroy(target); // carried out at the end of this frame, after the tween pass
    Engine::Tick(0.1f);
    // The second update belongs to the frame of the destruction: the tween pass came first and
    // still found the object alive.
    EXPECT_EQ(events, (std::vector<std::string> { "update", "update" }));
    EXPECT_FALSE(tween.IsActive()) << "the handle reads dead as soon as the object is gone";
    events.clear();
    setterCalls = 0;
    Engine::Tick(0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(setterCalls, 0);
    // Runs well past the tween's duration of 1 s, when a tween that had survived would have
    // completed.
    Engine::RunFor(2.0f, 0.1f);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenInFrameLoop, APausedLinkedTweenDiesToo)
{
    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    int kills = 0;
    TweenHandle tween = Library::DelayedCall(5.0f, [] {}).SetLink(target->GetObjectId()).OnKill([&] { ++kills; });
    tween.Pause();
    Engine::DestroyImmediate(target);
    Engine::Tick(0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(kills, 0);
    // A paused tween does not advance, so its link has to be noticed in some other way. It must
    // also leave the list of paused tweens, not just read as dead through its handle.
    EXPECT_TRUE(Library::PausedTweens().empty());
}

TEST_F(TweenInFrameLoop, ATweenLinkedToAnIdThatNeverResolvesDiesAtItsFirstAdvance)
{
    int calls = 0;
    // With no delay the call would be due in the very first frame, so this shows that the link is
    // checked before the callback runs.
    TweenHandle tween = Library::DelayedCall(0.0f, [&] { ++calls; }).SetLink(Engine::ObjectId { 12345, 777 });
    Engine::Tick(0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenInFrameLoop, ADeadLinkInsideASequenceKillsTheWholeSequenceSilently)
{
    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    float linked = 0.0f;
    float other = 0.0f;
    int callbacks = 0;
    TweenHandle part = Library::To([&] { return linked; }, [&](float v) { linked = v; }, 1.0f, 1.0f)
                           .SetLink(target->GetObjectId())
                           .OnKill([&] { ++callbacks; });
    TweenHandle second = Library::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    // The parts play one after the other: the linked one from 0 to 1 s, the second from 1 to 2 s,
    // then the callback.
    auto sequence = Library::Sequence().Append(part).Append(second).AppendCallback([&] { ++callbacks; });
    sequence.OnKill([&] { ++callbacks; });
    Engine::Tick(0.5f);
    EXPECT_GT(linked, 0.0f);
    Engine::DestroyImmediate(target);
    const float before = linked;
    // Three more seconds would finish the whole sequence. The second value staying at 0 shows that
    // the part without a link did not play on, and the zero count covers the kill callbacks of
    // both the part and the sequence.
    Engine::RunFor(3.0f, 0.5f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(part.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(linked, before);
    EXPECT_EQ(other, 0.0f);
    EXPECT_EQ(callbacks, 0);
}

} // namespace TweenTests
