// The tap-to-react character and the clip name lists.
#include "shell/clips/SpineClipList.h"
#include "tests/shell/clips/ClipTestScene.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using SpineClipSetTest = ClipTest;

// Drives a character through taps and simulated frames and checks which clip plays, which pair of
// clips waits in random_anim and when that pair is emptied. The tests read the skeleton of the
// shared fixture, while MakeCharacter takes the clip names and, optionally, an immediate flag and
// the idle clip. Where the character may answer with either of two clips, the tests accept both
// through IsReaction. The later tests call the clip lists directly, without any input.
bool IsReaction(const std::string& clip) { return clip == "Tap" || clip == "Shake"; }

TEST_F(SpineClipSetTest, ATapReactsAtTheEndOfTheIdleLoopAndTheIdleLoopsAgain)
{
    SpineClipSet* character = MakeCharacter({ "Idle", "Tap", "Shake" });
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Waiting here at the start of a round lets the previous reaction finish and the queued
        // idle take over, so the tap lands on a looping idle clip.
        ASSERT_TRUE(RunUntil([&] { return Playing() == "Idle" && PlayingLoops(); }, 3.0f));
        TapAt();
        // The pair holds the clip that was playing at the tap in first and the reaction that will
        // follow it in second.
        EXPECT_EQ(character->random_anim.first, "Idle");
        EXPECT_TRUE(IsReaction(character->random_anim.second)) << character->random_anim.second;
        EXPECT_EQ(Playing(), "Idle") << "the character finishes its idle loop first";

        // Copied before more frames run, because the pair is emptied once the reaction starts and
        // its name could then no longer be compared.
        const std::string reaction = character->random_anim.second;
        ASSERT_TRUE(RunUntil([&] { return Playing() != "Idle"; }, 1.5f));
        EXPECT_EQ(Playing(), reaction);
        EXPECT_FALSE(PlayingLoops());
        auto next = skeleton->animationState().GetCurrent(0)->next();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->animationName(), "Idle");
        EXPECT_TRUE(next->loop()) << "the idle clip behind the reaction loops again";
        EXPECT_TRUE(character->random_anim.first.empty() && character->random_anim.second.empty());
    }
}

TEST_F(SpineClipSetTest, AnImmediateCharacterReactsInTheFrameOfTheTap)
{
    SpineClipSet* character = MakeCharacter({ "Idle", "Tap", "Shake" }, true);
    Tick();
    // Queued input is read in the next Tick. The press alone is enough here: the reaction is
    // expected before the release is even queued.
    Engine::Input::QueuePointerDown(400, 300);
    Tick();
    EXPECT_TRUE(IsReaction(Playing())) << Playing();
    EXPECT_TRUE(character->random_anim.first.empty());
    Engine::Input::QueuePointerUp(400, 300);
    ASSERT_TRUE(RunUntil([&] { return Playing() == "Idle"; }, 2.0f));
    EXPECT_TRUE(PlayingLoops());
    TapAt();
    EXPECT_TRUE(IsReaction(Playing())) << "it reacts again: " << Playing();
}

TEST_F(SpineClipSetTest, NothingWaitsWithoutALoopingIdleWithReactionsOrForATapElsewhere)
{
    struct Case {
        const char* name;
        std::vector<std::string> names;
        const char* idle;
        Engine::Vector3 tapAt;
    };
    // Each row takes away one condition for a reaction: a list with no second name, a list that
    // lacks the playing clip, or a tap three units to the side of the character.
    const Case cases[] {
        { "no reactions listed", { "Idle" }, "Idle", {} },
        { "the idle clip is not listed", { "Point_Up", "Tap" }, "Idle", {} },
        { "a tap beside the character", { "Idle", "Tap" }, "Idle", { 3.0f, 0.0f, 0.0f } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpineClipSet* character = MakeCharacter(c.names, true, c.idle);
        Tick();
        TapAt(c.tapAt);
        EXPECT_TRUE(character->random_anim.second.empty());
        // The immediate flag would show a reaction at once, and 1.5 s also covers one that waits
        // for the end of the idle loop.
        RunFor(1.5f);
        EXPECT_EQ(Playing(), c.idle);
        // Removed at once, so that the tap of the next row meets only that row's own character.
        Engine::DestroyImmediate(character->GetSceneObject());
    }
}

TEST_F(SpineClipSetTest, TheCurrentClipIsTheLoopingOneNowOrQueued)
{
    SpineClipSet* character = MakeCharacter({ "Idle", "Tap" });
    using QEV_Tutorials::FingerUtils;
    struct Case {
        const char* clip1;
        const char* clip2;
        bool loop;
        const char* current;
    };
    // A clip that plays once does not count as current. With Tap playing and Idle looping behind
    // it the answer is Idle; with the loop flag false neither clip loops and the answer is empty.
    const Case cases[] {
        { "Idle", "", true, "Idle" },
        { "Tap", "Idle", true, "Idle" },
        { "Tap", "", false, "" },
        { "Tap", "Idle", false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip1) + "/" + c.clip2);
        FingerUtils::SetSpineAnimation(skeleton, c.clip1, c.clip2, false, 0.0f, 0.0f, c.loop);
        EXPECT_EQ(character->GetCurrentClip(), c.current);
    }
    skeleton->animationState().ClearTrack(0);
    EXPECT_EQ(character->GetCurrentClip(), "");
    character->EnqueueRandomAnimation();
    EXPECT_TRUE(character->random_anim.second.empty()) << "an empty track queues nothing";
}

TEST_F(SpineClipSetTest, RandomClipsNeverAnswerTheMainClip)
{
    SpineClipList* list = Engine::SceneObject::Create("List")->AddComponent<SpineClipList>();
    // An empty list answers both questions with an empty string.
    EXPECT_EQ(list->GetMainClip(), "");
    EXPECT_EQ(list->GetRandomClip(), "");
    list->clip_name = { "Idle" };
    EXPECT_EQ(list->GetMainClip(), "Idle");
    EXPECT_EQ(list->GetRandomClip(), "") << "one name has no alternative";
    list->clip_name = { "Idle", "Wave", "Jump" };
    SpineClipSet* character = MakeCharacter({ "Idle", "Wave", "Jump" });
    std::set<std::string> seen, seenBySet;
    // The sets keep distinct names, so a single Idle among the 200 draws would fail the
    // comparison. If both names are equally likely, the chance of missing one of them in 200 draws
    // is negligible.
    for (int i = 0; i < 200; ++i) {
        seen.insert(list->GetRandomClip());
        seenBySet.insert(character->GetRandomClip("Idle"));
    }
    EXPECT_EQ(seen, (std::set<std::string> { "Wave", "Jump" }));
    EXPECT_EQ(seenBySet, (std::set<std::string> { "Wave", "Jump" }));
    EXPECT_EQ(character->GetRandomClip("idle"), "") << "names compare exactly";
}

TEST_F(SpineClipSetTest, EditingRefusesIndexesOutsideTheLists)
{
    SpineClipSet* character = MakeCharacter({ "Idle" });
    character->AddItem();
    ASSERT_EQ(character->clip_set.size(), 2u);
    EXPECT_EQ(character->clip_set[1].clip_names, std::vector<std::string> { "" }) << "a new entry holds one empty name";
    character->AddSubItem(1);
    EXPECT_EQ(character->clip_set[1].clip_names.size(), 2u);
    character->RemoveSubItem(1, 0);
    EXPECT_EQ(character->clip_set[1].clip_names.size(), 1u);
    // Removing entry 0 moves the added entry from index 1 to index 0, so one entry with one name
    // is left for the calls below.
    character->RemoveItem(0);
    EXPECT_EQ(character->clip_set.size(), 1u);

    // Two calls name an entry that does not exist; the third names the existing entry 0 but a
    // missing name 9. Each refusal leaves the list as it is and logs one line, and the two message
    // counts are added up to 3.
    character->AddSubItem(5);
    character->RemoveItem(5);
    character->RemoveSubItem(0, 9);
    EXPECT_EQ(character->clip_set.size(), 1u);
    EXPECT_EQ(log.Count("no entry at that index") + log.Count("no name at that index"), 3u);
}

} // namespace
