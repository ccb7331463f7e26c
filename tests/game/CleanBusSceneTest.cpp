// The cleaning scene as the executable builds it: as many dirt items as the dirt layout has
// slots, one cut scene per location in the scene list's order, the bin, the sponge and the Next
// button where the README's positions say once they have slid in, and a steady frame that
// allocates nothing.
#include "game/GameApp.h"
#include "game/scenes/DirtLayoutValues.h"
#include "game/scenes/GameScenes.h"
#include "gameplay/cleaning/CleanBus.h"
#include "gameplay/cleaning/Dirt.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "shell/scenes/GoToSceneButton.h"
#include "tests/game/GameRunFixture.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class CleanBusSceneTest : public GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        Game::Options options = OptionsForTest();
        options.seconds = 3.0;
        options.startScene = "CleanBus";
        Game::GameApp::ConfigureEngine(options);
        // A layout with every slot shown (no "ea"/"wa" keys) and the types set.
        for (int i = 0; i < Game::DirtLayout::LitterSpotCount; ++i)
            Engine::Preferences::SetInt("et" + std::to_string(i), i);
        for (int i = 0; i < Game::DirtLayout::WindowSpotCount; ++i)
            Engine::Preferences::SetInt("wt" + std::to_string(i), 13 + i);
        Game::GameApp::Boot();
        Game::GameApp::RunFrames(options, nullptr);
        UI::Canvas::ForceUpdateCanvases();
        cleaning = CleanBus::Instance();
    }

    static Engine::Vector2 Screen(const Engine::Transform& transform)
    {
        const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(transform.position());
        return { std::round(at.x), std::round(at.y) };
    }

    CleanBus* cleaning { nullptr };
};

TEST_F(CleanBusSceneTest, TheSceneHoldsTheLayoutsItemsAndOneCutScenePerLocation)
{
    ASSERT_EQ(Engine::SceneManager::GetActiveScene()->name(), "CleanBus");
    ASSERT_NE(cleaning, nullptr);
    ASSERT_EQ(cleaning->_earth.size(), static_cast<size_t>(Game::DirtLayout::LitterSpotCount));
    ASSERT_EQ(cleaning->_window.size(), static_cast<size_t>(Game::DirtLayout::WindowSpotCount));
    for (size_t i = 0; i < cleaning->_earth.size(); ++i) {
        const Engine::SceneObject* item = cleaning->_earth[i].Get();
        EXPECT_TRUE(item->ActiveSelf() && item->CompareTag("Dirt"));
        EXPECT_EQ(item->GetComponent<Dirt>()->_type, static_cast<int>(i));
        EXPECT_FALSE(item->GetComponent<Dirt>()->isWindow());
    }
    for (const auto& item : cleaning->_window) {
        EXPECT_TRUE(item->GetComponent<Dirt>()->isWindow());
        EXPECT_EQ(item->GetComponent<Dirt>()->_sprites.size(), 18u) << "a picture for every type";
    }
    std::vector<std::string> locations;
    for (std::string_view name : Game::GameSceneNames)
        if (name.starts_with("Location"))
            locations.emplace_back(name);
    ASSERT_EQ(cleaning->_cutScenes.size(), locations.size());
    for (size_t i = 0; i < locations.size(); ++i) {
        EXPECT_EQ(cleaning->_cutScenes[i]->name(), locations[i]);
        EXPECT_FALSE(cleaning->_cutScenes[i]->ActiveSelf());
    }
    EXPECT_EQ(cleaning->_double.Get(), nullptr);
    ASSERT_TRUE(cleaning->_next && cleaning->_progres && cleaning->_fade && cleaning->_money && cleaning->_congratulation
        && cleaning->_cutSceneParent);
    EXPECT_EQ(cleaning->_next->GetComponent<QEV::SceneManagement::GoToSceneButton>()->target, QEV::Scenes::Map);
    EXPECT_FLOAT_EQ(cleaning->_progres->fillAmount(), 0.025f);
}

// The positions that the README gives for `down/move/up/tap X Y` on the default 1920 x 1080
// screen: the bin and the sponge where they slide to, the litter and the windows in slot order.
TEST_F(CleanBusSceneTest, TheBinTheSpongeTheDirtAndNextLieWhereTheReadmeSays)
{
    ASSERT_NE(cleaning, nullptr);
    EXPECT_FLOAT_EQ(cleaning->_trashPoint->localPosition().x, 140.0f) << "the bin has slid in";
    EXPECT_EQ(Screen(*cleaning->_trashPoint), (Engine::Vector2 { 312.0f, 225.0f }));
    Engine::Transform* sponge = cleaning->_spongePoint.Get();
    sponge->SetLocalPosition({ -146.0f, 0.0f, 0.0f });
    EXPECT_EQ(Screen(*cleaning->_sponge->GetTransform()), (Engine::Vector2 { 1608.0f, 225.0f }));

    const float litterX[] { 510.0f, 690.0f, 870.0f, 1050.0f, 1230.0f, 1410.0f };
    for (size_t i = 0; i < cleaning->_earth.size(); ++i)
        EXPECT_EQ(Screen(*cleaning->_earth[i]->GetTransform()), (Engine::Vector2 { litterX[i], 405.0f })) << i;
    const float windowX[] { 420.0f, 780.0f, 1140.0f, 1500.0f };
    for (size_t i = 0; i < cleaning->_window.size(); ++i)
        EXPECT_EQ(Screen(*cleaning->_window[i]->GetTransform()), (Engine::Vector2 { windowX[i], 765.0f })) << i;

    cleaning->_next->SetActive(true);
    UI::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(cleaning->_next->GetRectTransform()->ScreenRect().center(), (Engine::Vector2 { 1700.0f, 120.0f }));
}

// Nothing touched, the idle hint pulsing: the frames allocate nothing.
TEST_F(CleanBusSceneTest, ASteadyFrameAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "no allocation counter in this build";
    ASSERT_NE(cleaning, nullptr);
    RunFor(4.0f); // the hint has started
    ASSERT_TRUE(cleaning->isPauseTutorial);
    TestSupport::AllocationCounter::Start();
    for (int i = 0; i < 300; ++i)
        Tick();
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
}

} // namespace
