/*
 * Loads skeleton data by path through SkeletonDataCache and checks both what comes back and what
 * is logged. One test reads resources under the root the fixture leaves in place; the others call
 * UseFiles, which writes JSON into a temporary folder and points Engine::Resources at it, so it
 * must run before the load it serves. The cache keeps the outcome for a path, good or bad, until
 * Engine::Reset, so a changed file is not seen before that.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace Skeleton;

class SkeletonDataTest : public EngineTest {
protected:
    // A resource folder of the test's own with the given skeleton files.
    void UseFiles(std::initializer_list<std::pair<const char*, const char*>> files)
    {
        const auto root = TempDir() / "res";
        for (const auto& [path, text] : files) {
            // The suffix joins the path before the folder does, so "Props/Box" becomes
            // res/Props/Box.skeleton.json. An ofstream makes no folders, hence res/Props is
            // created first.
            const auto file = root / (std::string(path) + ".skeleton.json");
            std::filesystem::create_directories(file.parent_path());
            // The temporary stream closes at the end of this statement, so the text is written out
            // before a load can look for it.
            std::ofstream(file) << text;
        }
        Engine::Resources::SetRoot(root.string());
    }
};

TEST_F(SkeletonDataTest, TheFingerHoldsEveryClipItsGesturesPlay)
{
    SkeletonDataPtr finger = SkeletonDataCache::Load("FingerTutorial/Prefabs/Finger");
    ASSERT_NE(finger, nullptr);
    const char* clips[] = { "Tap_Down", "Tap", "Tap_Up", "Tap_Down_Idle", "Idle", "Zoom_In", "Zoom_Out", "Double_Tap",
        "Tap_Scaling", "Point_Up", "Point_Down", "Point_Left", "Point_Right", "Swipe_Up", "Swipe_Down", "Swipe_Left",
        "Swipe_Right", "Swipe_Up_Stationary", "Swipe_Down_Stationary", "Swipe_Left_Stationary", "Swipe_Right_Stationary",
        "Twist_ClockWise", "Twist_AntiClockWise", "Twist_CounterClockWise", "Shake", "Clean", "Wipe", "Circle_ClockWise",
        "Circle_CounterClockWise" };
    // An unknown clip has a duration of 0, so this one comparison catches an absent clip as well
    // as one without length.
    for (const char* clip : clips)
        EXPECT_GT(finger->AnimationDuration(clip), 0.0f) << clip;
    EXPECT_EQ(finger->FindAnimation("None"), nullptr);
    EXPECT_GT(finger->width(), 0.0f);
    EXPECT_GT(finger->height(), 0.0f);

    SkeletonDataPtr figure = SkeletonDataCache::Load("Congratulations/Congratulations");
    ASSERT_NE(figure, nullptr);
    EXPECT_GT(figure->AnimationDuration("FlyingUp"), 0.0f);
    EXPECT_GT(figure->AnimationDuration("Idle"), 0.0f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SkeletonDataTest, AFileIsReadOnceAndSharedUntilReset)
{
    UseFiles({ { "Props/Box", R"({"clips":[{"name":"Open","duration":0.5}],"skins":["default"]})" } });
    SkeletonDataPtr first = SkeletonDataCache::Load("Props/Box");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Props/Box");
    EXPECT_FLOAT_EQ(first->AnimationDuration("Open"), 0.5f);
    EXPECT_EQ(first->AnimationDuration("Close"), 0.0f);
    EXPECT_EQ(SkeletonDataCache::Load("Props/Box"), first);

    // The same path now holds other text, yet the first object must come back: a new root does not
    // empty the cache.
    UseFiles({ { "Props/Box", R"({"clips":[{"name":"Open","duration":2}]})" } });
    EXPECT_EQ(SkeletonDataCache::Load("Props/Box"), first);
    Engine::Reset();
    UseFiles({ { "Props/Box", R"({"clips":[{"name":"Open","duration":2}]})" } });
    SkeletonDataPtr reread = SkeletonDataCache::Load("Props/Box");
    ASSERT_NE(reread, nullptr);
    EXPECT_FLOAT_EQ(reread->AnimationDuration("Open"), 2.0f);
    EXPECT_FLOAT_EQ(first->AnimationDuration("Open"), 0.5f); // holders keep what they had
}

TEST_F(SkeletonDataTest, MissingAndDamagedFilesAreReportedOnceAndGiveNoData)
{
    // The texts fail at different depths: JSON cut short, valid JSON with an array as its root, a
    // list given as a number, and a negative size.
    UseFiles({ { "Bad/Text", "{ \"clips\": [" }, { "Bad/Array", "[1, 2]" }, { "Bad/Clips", R"({"clips": 3})" },
        { "Bad/Width", R"({"width": -1})" } });
    struct Case {
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        { "Bad/Missing", "no skeleton data \"Bad/Missing\" (the resource \"Bad/Missing.skeleton.json\" is missing)" },
        { "Bad/Text", "the skeleton data \"Bad/Text\" is damaged" },
        { "Bad/Array", "the skeleton data \"Bad/Array\" is damaged" },
        { "Bad/Clips", "the skeleton data \"Bad/Clips\" is damaged" },
        { "Bad/Width", "the skeleton data \"Bad/Width\" is damaged" },
    };
    for (const Case& row : cases) {
        EXPECT_EQ(SkeletonDataCache::Load(row.path), nullptr) << row.path;
        // The second load must also give null but add no message, so the count stays at 1: a
        // failure is remembered like a success.
        EXPECT_EQ(SkeletonDataCache::Load(row.path), nullptr) << row.path;
        EXPECT_EQ(log.Count(row.message, Engine::LogLevel::Error), 1u) << row.path;
    }
}

TEST_F(SkeletonDataTest, EntriesThatDoNotFitAreLeftOutWithAWarning)
{
    // A bad entry costs only itself, unlike the damaged files above. Clips 1 to 5 have an empty
    // name, a negative duration, a repeated name, no duration, and no object at all.
    UseFiles({ { "Mixed/Hero", R"({
        "clips": [ {"name": "Walk", "duration": 1}, {"name": "", "duration": 1}, {"name": "Run", "duration": -1},
                   {"name": "Walk", "duration": 2}, {"name": "Jump"}, 7 ],
        "skins": [ "default", "default", 3 ],
        "slots": [ {"name": "Hat", "attachments": ["Cap", "Cap"], "attachment": "Crown"}, {"name": "Hat"}, {"attachments": []} ]
    })" } });
    SkeletonDataPtr hero = SkeletonDataCache::Load("Mixed/Hero");
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->animations().size(), 1u);
    // The first "Walk" wins, so the duration is 1 and not 2.
    EXPECT_FLOAT_EQ(hero->AnimationDuration("Walk"), 1.0f);
    EXPECT_EQ(hero->skins(), std::vector<std::string> { "default" });
    ASSERT_EQ(hero->slots().size(), 1u);
    EXPECT_EQ(hero->slots()[0].attachments, std::vector<std::string> { "Cap" });
    // "Crown" is not among the attachments of "Hat", so the slot stays but starts empty.
    EXPECT_EQ(hero->slots()[0].setupAttachment, "");
    // Entries are numbered from 0 by their place in the file, with the dropped ones counted too.
    for (const char* left : { "clip 1 of", "clip 2 of", "clip 3 of", "clip 4 of", "clip 5 of", "skin 1 of", "skin 2 of",
             "slot \"Hat\" attachment 1 of", "first attachment \"Crown\" of slot \"Hat\"", "slot 1 of", "slot 2 of" })
        EXPECT_EQ(log.Count(left, Engine::LogLevel::Warning), 1u) << left;
}

} // namespace
