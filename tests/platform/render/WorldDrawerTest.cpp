// The world's picture: sprites and skeletons where the camera sees them, in the drawing order.
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/SortingLayers.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/render/NameColor.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tween/TransformTweens.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/support/AllocationCounter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace {

using namespace Engine;

// The origin is seen at pixel (960, 540). Many tests probe (990, 570), 30 pixels right and up of
// it: that is inside a 2 x 2 box at the origin (852..1068 across, 432..648 up) but off the middle
// line, where the box's label is written.
class WorldDrawerTest : public RenderTest {
protected:
    // Gives a sprite that is drawn as a plain box centred on the position, as long as no picture
    // file of its name has been shipped. The object stays in the engine's scene, so the returned
    // renderer is good only until that object is destroyed.
    SpriteRenderer* Picture(const std::string& name, Vector2 position, Vector2 size = { 2.0f, 2.0f })
    {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition({ position.x, position.y, 0.0f });
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::Create(name, size));
        return renderer;
    }
    // Goes through the same rounding to bytes as Background, so that pixels can be compared
    // exactly without writing any colour value into the tests.
    static Color32 NameColor(const std::string& name) { return Byte(Render::ColorFromName(name)); }

    // A picture file of two halves (left, right) in a resources folder of the test's own.
    void ShipPicture(const std::string& name, SDL_Color left, SDL_Color right)
    {
        // The file is found by the sprite's name: "Sticker" is looked for as Pictures/Sticker.png
        // below the root set at the end, so the root is the folder above Pictures.
        const std::filesystem::path folder = TempDir() / "resources" / "Pictures";
        std::filesystem::create_directories(folder);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        // An ASSERT returns from the function it stands in, so this helper has to stay void.
        ASSERT_NE(surface, nullptr);
        SDL_Rect half { 0, 0, 4, 8 };
        SDL_FillRect(surface, &half, SDL_MapRGBA(surface->format, left.r, left.g, left.b, left.a));
        // Columns 0..3 hold the left colour, columns 4..7 the right one.
        half.x = 4;
        SDL_FillRect(surface, &half, SDL_MapRGBA(surface->format, right.r, right.g, right.b, right.a));
        ASSERT_EQ(IMG_SavePNG(surface, (folder / (name + ".png")).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        Resources::SetRoot((TempDir() / "resources").string());
    }
};

TEST_F(WorldDrawerTest, ASpriteWithoutPictureIsItsBoxInItsNameColourWhereTheCameraSeesIt)
{
    Picture("Road", { 2.0f, 1.0f }, { 4.0f, 2.0f });
    Draw();
    // The box spans x 0..4, y 0..2: pixels 960..1392 across, 540..756 up.
    EXPECT_EQ(At(970, 545), NameColor("Road"));
    EXPECT_EQ(At(1380, 750), NameColor("Road"));
    // The four outside probes lie 8 to 10 pixels from the edges, under a tenth of a unit, so even
    // a small error of place or size shows.
    EXPECT_EQ(At(950, 545), Background()) << "left of the box";
    EXPECT_EQ(At(1400, 545), Background()) << "right of the box";
    EXPECT_EQ(At(970, 530), Background()) << "below the box";
    EXPECT_EQ(At(970, 765), Background()) << "above the box";

    // Its name is written on it, in the middle.
    int label = 0;
    // Row 648 is halfway between 540 and 756. The count only needs a handful of differing pixels,
    // so it does not depend on the exact shapes of the letters.
    for (int x = 1000; x < 1350; ++x)
        label += At(static_cast<float>(x), 648) != NameColor("Road");
    EXPECT_GT(label, 10) << "the name's letters cross the box's middle line";
    EXPECT_EQ(At(970, 648), NameColor("Road")) << "the label stays clear of the box's edge";
}

TEST_F(WorldDrawerTest, TheDrawingOrderFollowsSortingLayerThenOrderThenGroup)
{
    // Layers are listed from the back to the front.
    SortingLayers::Set({ "Back", "Default", "Front" });
    struct Case {
        const char* what;
        const char* firstLayer;
        int firstOrder;
        const char* secondLayer;
        int secondOrder;
        bool firstOnTop;
    };
    const Case cases[] = {
        { "a higher layer wins over a higher order", "Front", 0, "Default", 100, true },
        { "a lower layer loses whatever its order", "Back", 500, "Default", -5, false },
        { "an unknown layer draws on Default", "Nowhere", 3, "Default", 2, true },
        { "within a layer the higher order wins", "Default", 7, "Default", 3, true },
        { "at equal rank the later one is above", "Default", 1, "Default", 1, false },
    };
    // All pictures stand on the same spot, so the probed pixel tells which of the two was drawn
    // last.
    for (const Case& c : cases) {
        SpriteRenderer* first = Picture("First", { 0.0f, 0.0f });
        SpriteRenderer* second = Picture("Second", { 0.0f, 0.0f });
        first->SetSortingLayerName(c.firstLayer);
        first->SetSortingOrder(c.firstOrder);
        second->SetSortingLayerName(c.secondLayer);
        second->SetSortingOrder(c.secondOrder);
        Draw();
        EXPECT_EQ(At(990, 570), NameColor(c.firstOnTop ? "First" : "Second")) << c.what;
        // Each case needs an empty scene: left in place, the first case's "First" on layer Front
        // would cover the second case, which expects "Second".
        DestroyImmediate(first->GetSceneObject());
        DestroyImmediate(second->GetSceneObject());
    }

    // A sorting group draws its pieces together at the group's place: the wheel inside a bus
    // group of order 10 lies above a road of order 5, though its own order is 0.
    SpriteRenderer* road = Picture("RoadPiece", { 0.0f, 0.0f });
    road->SetSortingOrder(5);
    SceneObject* bus = SceneObject::Create("BusGroup");
    bus->AddComponent<SortingGroup>()->SetSortingOrder(10);
    SpriteRenderer* wheel = Picture("Wheel", { 0.0f, 0.0f });
    wheel->GetTransform()->SetParent(bus->GetTransform());
    Draw();
    EXPECT_EQ(At(990, 570), NameColor("Wheel"));
    // 4 is below the road's 5, so the whole group sinks under it. The change comes after a draw,
    // so an order remembered from the earlier frame would fail here.
    bus->GetComponent<SortingGroup>()->SetSortingOrder(4);
    Draw();
    EXPECT_EQ(At(990, 570), NameColor("RoadPiece"));
}

TEST_F(WorldDrawerTest, WhatIsNotShownIsNotDrawn)
{
    SpriteRenderer* hidden = Picture("Hidden", { 0.0f, 0.0f });
    // Order -1 puts this one under the hidden picture, which would cover the probe if it were
    // drawn. Each step below first undoes the one before, so that one reason at a time is tested.
    Picture("Shown", { 0.0f, 0.0f })->SetSortingOrder(-1);
    hidden->SetEnabled(false);
    Draw();
    EXPECT_EQ(At(990, 570), NameColor("Shown")) << "a disabled renderer";
    hidden->SetEnabled(true);
    hidden->GetSceneObject()->SetActive(false);
    Draw();
    EXPECT_EQ(At(990, 570), NameColor("Shown")) << "an inactive object";
    hidden->GetSceneObject()->SetActive(true);
    hidden->SetColor({ 1.0f, 1.0f, 1.0f, 0.0f });
    Draw();
    EXPECT_EQ(At(990, 570), NameColor("Shown")) << "a transparent colour";
    hidden->SetColor({ 1.0f, 1.0f, 1.0f, 1.0f });
    // No Tick follows, so the drawer meets an object whose destruction is asked for but not yet
    // carried out at the end of a frame.
    Destroy(hidden->GetSceneObject());
    Draw();
    EXPECT_EQ(At(990, 570), NameColor("Shown")) << "an object being destroyed";

    // From here on only At may be used, since AtWorld goes through the destroyed camera. "Shown"
    // is still in the scene, so a background pixel means that the world was left out.
    DestroyImmediate(camera->GetSceneObject());
    Draw();
    EXPECT_EQ(At(990, 570), Background()) << "without a main camera no world is drawn";
}

TEST_F(WorldDrawerTest, ColourAndAlphaTintThePicture)
{
    SpriteRenderer* under = Picture("Under", { 0.0f, 0.0f });
    SpriteRenderer* over = Picture("Over", { 0.0f, 0.0f });
    // Both have the same rank, so the later "Over" lies above and lets half of "Under" through.
    over->SetColor({ 1.0f, 1.0f, 1.0f, 0.5f });
    Draw();
    const Color a = Render::ColorFromName("Over");
    const Color b = Render::ColorFromName("Under");
    const Color32 mixed = At(990, 570);
    // Colours are 0..1 and pixels 0..255. The margin of 2 leaves room for rounding in the colour
    // and in the blend.
    EXPECT_NEAR(mixed.r, 255.0f * (0.5f * a.r + 0.5f * b.r), 2.0f);
    EXPECT_NEAR(mixed.g, 255.0f * (0.5f * a.g + 0.5f * b.g), 2.0f);
    EXPECT_NEAR(mixed.b, 255.0f * (0.5f * a.b + 0.5f * b.b), 2.0f);

    // The tint multiplies the picture's colour, so zeros give black whatever the name colour is,
    // and alpha 1 hides "Under" fully.
    over->SetColor({ 0.0f, 0.0f, 0.0f, 1.0f });
    Draw();
    EXPECT_EQ(At(990, 570), Color32(0, 0, 0, 255)) << "a black tint makes it black";
    (void)under;
}

TEST_F(WorldDrawerTest, ASpriteMovedByATweenIsDrawnWhereTheEngineHasIt)
{
    SpriteRenderer* coin = Picture("Coin", { -4.0f, 0.0f }, { 1.0f, 1.0f });
    Tween::LocalMoveX(*coin->GetTransform(), 4.0f, 1.0f);
    RunFor(0.5f);
    // The place is read back instead of computed, so the test holds for any easing that is
    // strictly between the ends after half the time.
    const Vector3 midway = coin->GetTransform()->position();
    ASSERT_GT(midway.x, -4.0f);
    ASSERT_LT(midway.x, 4.0f);
    Draw();
    EXPECT_EQ(AtWorld(midway.x, 0.0f), NameColor("Coin")) << "at x " << midway.x;
    EXPECT_EQ(AtWorld(-4.0f, 0.0f), Background()) << "it left its start";

    // Runs well past the tween's end at 1 second. The coin then spans x 3.5..4.5, and the probe at
    // (3.7, 0.3) is inside it.
    RunFor(1.0f);
    Draw();
    EXPECT_EQ(AtWorld(4.0f - 0.3f, 0.3f), NameColor("Coin"));
    EXPECT_EQ(AtWorld(midway.x, 0.0f), Background());

    // A turned and scaled object turns and scales its picture.
    coin->GetTransform()->SetLocalScale({ 2.0f, 1.0f, 1.0f });
    // The scale acts along the object's own axes before the turn: the doubled width stands
    // upright, giving y -1..1 and x 3.5..4.5. In the other order the box would span x 3..5, and
    // both probes below would fail.
    coin->GetTransform()->SetLocalEulerAngles({ 0.0f, 0.0f, 90.0f });
    Draw();
    EXPECT_EQ(AtWorld(4.0f, 0.9f), NameColor("Coin")) << "2 units tall once turned";
    EXPECT_EQ(AtWorld(4.9f, 0.0f), Background()) << "and 1 unit wide";
}

TEST_F(WorldDrawerTest, AShippedPictureIsDrawnInsteadOfTheBoxWithItsFlips)
{
    ShipPicture("Sticker", { 255, 0, 0, 255 }, { 0, 0, 255, 255 });
    // The 8 x 8 file is stretched to the sprite's 4 x 2 units. The probes at x -1 and 1 are the
    // centres of its halves, away from the seam, where scaling could mix the colours.
    SpriteRenderer* sticker = Picture("Sticker", { 0.0f, 0.0f }, { 4.0f, 2.0f });
    Draw();
    EXPECT_EQ(AtWorld(-1.0f, 0.0f), Color32(255, 0, 0, 255)) << "the left half";
    EXPECT_EQ(AtWorld(1.0f, 0.0f), Color32(0, 0, 255, 255)) << "the right half";
    sticker->SetFlipX(true);
    sticker->SetColor({ 1.0f, 1.0f, 1.0f, 1.0f });
    Draw();
    EXPECT_EQ(AtWorld(-1.0f, 0.0f), Color32(0, 0, 255, 255)) << "flipped";
    EXPECT_EQ(AtWorld(1.0f, 0.0f), Color32(255, 0, 0, 255)) << "flipped";
    sticker->SetColor({ 1.0f, 1.0f, 1.0f, 0.0f });
    Draw();
    EXPECT_EQ(AtWorld(1.0f, 0.0f), Background()) << "fully transparent";
}

TEST_F(WorldDrawerTest, ASkeletonIsItsBoundsWithClipAndSkinWrittenOnIt)
{
    // The last two numbers are the width and height of the bounds: 4 x 2 units, so x -2..2 and y
    // -1..1 around the object.
    auto data = std::make_shared<Skeleton::SkeletonData>("Bus", std::vector<Skeleton::Animation> { { "Walk", 1.0f }, { "Idle", 1.0f } },
        std::vector<std::string> { "yellow" }, std::vector<Skeleton::Slot> {}, 4.0f, 2.0f);
    SceneObject* bus = SceneObject::Create("Bus");
    auto* skeleton = bus->AddComponent<Skeleton::SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    Draw();
    EXPECT_EQ(AtWorld(-1.9f, -0.9f), NameColor("Bus")) << "the bounds are centred on the object";
    EXPECT_EQ(AtWorld(-2.1f, 0.0f), Background());
    EXPECT_EQ(AtWorld(0.0f, 1.1f), Background());

    auto labelRow = [&] {
        std::vector<Color32> row;
        // A step of 0.01 units is about one pixel, so the row takes in nearly every pixel of the
        // middle line while staying 0.2 units clear of the edges.
        for (float x = -1.8f; x < 1.8f; x += 0.01f)
            row.push_back(AtWorld(x, 0.0f));
        return row;
    };
    const std::vector<Color32> idle = labelRow();
    // No Tick is needed before drawing: the new entry is the track's current one as soon as the
    // call returns.
    skeleton->animationState().SetAnimation(0, "Walk", true);
    Draw();
    const std::vector<Color32> walking = labelRow();
    EXPECT_NE(idle, walking) << "the clip of track 0 is written on it";
    int letters = 0;
    for (const Color32& pixel : walking)
        letters += pixel != NameColor("Bus");
    EXPECT_GT(letters, 10);
}

TEST_F(WorldDrawerTest, ASteadyFrameAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "allocation counting is off under the sanitizers";
    // Lays the pieces out 6 across and 5 up, one unit apart and 0.9 wide, so all 30 are in view
    // without touching. Each has its own name, and so its own label to keep ready between frames.
    for (int i = 0; i < 30; ++i)
        Picture("Piece" + std::to_string(i), { static_cast<float>(i % 6) - 3.0f, static_cast<float>(i / 6) - 2.0f }, { 0.9f, 0.9f });
    EXPECT_EQ(AllocationsOfASteadyDraw(), 0u);
}

} // namespace
