// The game-wide clip player and the finger's clip lengths.
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "shell/tutorials/FingerUtils.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using QEV_Tutorials::FingerUtils;

// These tests drive the finger's static helpers against real skeleton data and read the results
// back from track 0 of the skeleton's animation state. They cover the clip player, both immediate
// and delayed, the clip lengths that Init stores in static fields, the random start frame and the
// shuffle. Failures of the helpers are visible only as log messages, so the null cases search the
// fixture's log. Delayed requests need RunFor to advance the frames before anything plays.
class FingerUtilsTest : public EngineTest {
protected:
    // Puts the skeleton on a new scene object of its own, so destroying that object through
    // GetSceneObject ends the skeleton too.
    Skeleton::SkeletonAnimation* MakeFinger()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Finger");
        auto* skeleton = object->AddComponent<Skeleton::SkeletonAnimation>();
        skeleton->SetSkeletonData(Skeleton::SkeletonDataCache::Load("FingerTutorial/Prefabs/Finger"));
        return skeleton;
    }
    // An empty track yields a null entry; the placeholder lets a test compare plain strings
    // without a null check.
    static std::string CurrentClip(Skeleton::SkeletonAnimation* skeleton)
    {
        auto entry = skeleton->animationState().GetCurrent(0);
        return entry ? entry->animationName() : std::string("(none)");
    }
};

TEST_F(FingerUtilsTest, TheClipPlayerPlaysTheFirstClipThenLoopsTheSecond)
{
    struct Case {
        const char* clip1;
        const char* clip2;
        bool loop;
        const char* now;
        bool nowLoops;
        const char* queued; // "" when nothing is queued
    };
    // With two clips the loop flag belongs to the last one: Tap then Idle with loop true plays Tap
    // once and queues Idle looping. An empty first clip plays nothing, even when a second is
    // named.
    const Case cases[] {
        { "Tap", "", true, "Tap", true, "" },
        { "Tap", "", false, "Tap", false, "" },
        { "Tap", "Idle", true, "Tap", false, "Idle" },
        { "", "Idle", true, "(none)", false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip1) + "/" + c.clip2);
        Skeleton::SkeletonAnimation* finger = MakeFinger();
        FingerUtils::SetSpineAnimation(finger, c.clip1, c.clip2, false, 0.0f, 0.0f, c.loop);
        EXPECT_EQ(CurrentClip(finger), c.now);
        // The case with an empty first clip has no entry, so for it only the "(none)" name is
        // checked.
        if (auto entry = finger->animationState().GetCurrent(0)) {
            EXPECT_EQ(entry->loop(), c.nowLoops);
            EXPECT_EQ(entry->next() ? entry->next()->animationName() : std::string(), c.queued);
            if (entry->next()) {
                EXPECT_EQ(entry->next()->loop(), c.loop);
            }
        }
        Engine::DestroyImmediate(finger->GetSceneObject());
    }
    FingerUtils::SetSpineAnimation(nullptr, "Tap", "", false, 0.0f, 0.0f, true);
    EXPECT_TRUE(log.Contains("SetAnimation: Anim is null"));
}

TEST_F(FingerUtilsTest, ADelayedRequestPlaysLaterWithoutLoopingAndDiesWithItsSkeleton)
{
    Skeleton::SkeletonAnimation* finger = MakeFinger();
    // The two numbers bound the wait: nothing plays at 0.9 s, and the clip is running by 2.1 s
    // (0.9 + 1.2). The final true asks for a loop, which the delayed path ignores.
    FingerUtils::SetSpineAnimation(finger, "Shake", "", true, 1.0f, 2.0f, true);
    RunFor(0.9f);
    EXPECT_EQ(CurrentClip(finger), "(none)");
    RunFor(1.2f);
    ASSERT_EQ(CurrentClip(finger), "Shake");
    EXPECT_FALSE(finger->animationState().GetCurrent(0)->loop()) << "a delayed request never loops";

    Skeleton::SkeletonAnimation* other = MakeFinger();
    FingerUtils::SetSpineAnimation(other, "Shake", "", true, 0.5f, 0.5f, false);
    Engine::Destroy(other->GetSceneObject());
    RunFor(1.0f);
    EXPECT_FALSE(log.Contains("SetAnimation: Anim is null")) << "the repetition died with its skeleton";
}

TEST_F(FingerUtilsTest, InitReadsTheFingersClipLengthsAndMissingDataIsReported)
{
    const Skeleton::SkeletonDataPtr data = Skeleton::SkeletonDataCache::Load("FingerTutorial/Prefabs/Finger");
    ASSERT_TRUE(data);
    FingerUtils::Init(data);
    EXPECT_FLOAT_EQ(FingerUtils::TAP_ANIM_LENGTH, data->AnimationDuration("Tap"));
    EXPECT_FLOAT_EQ(FingerUtils::SWIPE_ANIM_LEENGTH, data->AnimationDuration("Swipe_Up"));
    EXPECT_FLOAT_EQ(FingerUtils::CIRCLE_ANIM_LENGTH, data->AnimationDuration("Circle_ClockWise"));
    EXPECT_GT(FingerUtils::TWIST_ANIM_LENGTH, 0.0f);
    // An unknown clip name yields zero, as null data does below, but only the null data is
    // expected to be logged.
    EXPECT_EQ(FingerUtils::GetAnimLength(data, "NoSuchClip"), 0.0f);

    EXPECT_EQ(FingerUtils::GetAnimLength(nullptr, "Tap"), 0.0f);
    EXPECT_TRUE(log.Contains("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once"));
}

TEST_F(FingerUtilsTest, ARandomStartFrameLiesWithinTheClipAndShuffleKeepsTheInput)
{
    Skeleton::SkeletonAnimation* prop = MakeFinger();
    auto entry = FingerUtils::SetAnimationAtRandomFrame(prop->animationState(), 0, "Wipe", true);
    ASSERT_TRUE(entry);
    EXPECT_GE(entry->trackTime(), 0.0f);
    EXPECT_LE(entry->trackTime(), entry->animationDuration());

    const std::vector<int> input { 1, 2, 3, 4, 5, 6, 7, 8 };
    std::vector<int> shuffled = FingerUtils::Shuffle(input);
    EXPECT_EQ(input, (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8 }));
    // Sorting undoes the shuffle, so equality shows that no element was lost or doubled. A changed
    // order is not demanded, since a random shuffle may return the input order.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, input);
}

} // namespace
