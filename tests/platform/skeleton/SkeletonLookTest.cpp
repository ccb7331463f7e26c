/*
 * Checks the look of a skeleton, meaning its skin and the attachment in each slot, as data is set,
 * changed and removed. The fixture gives the hero its data and starts recording events before a
 * test body runs. Setting data puts the look back to that data's first state, which the tests use
 * both as a subject and as a way to start afresh.
 */
#include "platform/skeleton/SkeletonDataCache.h"
#include "tests/platform/skeleton/SkeletonFixture.h"

namespace {

using namespace Skeleton;

TEST_F(SkeletonTest, DataSetsTheDefaultSkinAndFirstAttachments)
{
    EXPECT_TRUE(hero->Initialize());
    EXPECT_EQ(hero->skin(), "default");
    EXPECT_EQ(hero->attachment("Hand"), "Open");
    EXPECT_EQ(hero->attachment("Hat"), "");
    // A slot that does not exist reads as "", the same as the empty "Hat", so the getter alone
    // cannot tell the two apart.
    EXPECT_EQ(hero->attachment("Tail"), "");
    EXPECT_FLOAT_EQ(hero->skeletonData()->width(), 1.5f);
}

// Each row makes one change to a fresh look and lists the whole look afterwards, so a refused call
// is also shown to leave the skin and both slots as they were. An empty attachment name is
// accepted and clears the slot, while other names must be in that slot's list.
TEST_F(SkeletonTest, SkinsAndAttachmentsAreSetByName)
{
    struct Case {
        const char* what;
        std::function<bool(SkeletonAnimation&)> set;
        bool accepted;
        const char* skin;
        const char* hand;
        const char* hat;
        const char* logged; // the error, when refused
    };
    const Case cases[] = {
        { "skin", [](SkeletonAnimation& s) { return s.SetSkin("Blue"); }, true, "Blue", "Open", "", nullptr },
        { "unknown skin", [](SkeletonAnimation& s) { return s.SetSkin("Green"); }, false, "default", "Open", "",
            "the skin \"Green\" is not in the skeleton \"Test/Hero\" on 'Hero'" },
        { "attachment", [](SkeletonAnimation& s) { return s.SetAttachment("Hat", "Cap"); }, true, "default", "Open", "Cap", nullptr },
        { "none", [](SkeletonAnimation& s) { return s.SetAttachment("Hand", ""); }, true, "default", "", "", nullptr },
        { "unknown attachment", [](SkeletonAnimation& s) { return s.SetAttachment("Hand", "Fist"); }, false, "default", "Open",
            "", "the attachment \"Fist\" is not in the slot \"Hand\" of the skeleton \"Test/Hero\"" },
        { "unknown slot", [](SkeletonAnimation& s) { return s.SetAttachment("Tail", "Cap"); }, false, "default", "Open", "",
            "the slot \"Tail\" is not in the skeleton \"Test/Hero\"" },
    };
    for (const Case& row : cases) {
        hero->SetSkeletonData(HeroData()); // back to the first look
        // Cleared after the data is set, so that what is counted below comes from the row's own
        // call.
        log.Clear();
        EXPECT_EQ(row.set(*hero), row.accepted) << row.what;
        EXPECT_EQ(hero->skin(), row.skin) << row.what;
        EXPECT_EQ(hero->attachment("Hand"), row.hand) << row.what;
        EXPECT_EQ(hero->attachment("Hat"), row.hat) << row.what;
        if (row.logged)
            EXPECT_EQ(log.Count(row.logged, Engine::LogLevel::Error), 1u) << row.what;
        else
            EXPECT_TRUE(log.Lines().empty()) << row.what;
    }
}

TEST_F(SkeletonTest, NewDataDropsWhatPlayedWithoutEvents)
{
    // No frame passes before the data is replaced, so "Tap" never raises its start event.
    TrackEntryPtr tap = state().SetAnimation(0, "Tap", true);
    hero->SetSkin("Blue");
    hero->SetSkeletonData(SkeletonDataCache::Load("FingerTutorial/Prefabs/Finger"));
    EXPECT_TRUE(tap->HasEnded());
    EXPECT_EQ(state().GetCurrent(0), nullptr);
    // "Blue" was set on the old data and does not carry over.
    EXPECT_EQ(hero->skin(), "default");
    EXPECT_EQ(hero->attachment("Hand"), "Hand");
    TrackEntryPtr twist = state().SetAnimation(0, "Twist_CounterClockWise", true);
    ASSERT_NE(twist, nullptr);
    Tick(kStep);
    // The handlers added in SetUp survive the change of data. "Tap" ended without an event, and
    // the start of the new clip is raised by the tick, in frame 1, not by SetAnimation.
    EXPECT_EQ(*events, (Events { "f1 start Twist_CounterClockWise" }));

    hero->SetSkeletonData(nullptr);
    EXPECT_FALSE(hero->Initialize());
    EXPECT_EQ(hero->skin(), "");
    // Without data even "default" is an unknown skin, and the message says so in place of a
    // skeleton name.
    EXPECT_FALSE(hero->SetSkin("default"));
    EXPECT_TRUE(log.Contains("the skin \"default\" is not in the skeleton without data"));
}

} // namespace
