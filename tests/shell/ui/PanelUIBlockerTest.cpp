// The blocker behind a panel: it catches taps from the first frame of a show to the first frame
// of a hide, while its alpha fades over half a second; disabled, it follows the panel no more.
#include "PanelFixture.h"

#include "shell/ui/PanelUIBlocker.h"
#include "tests/platform/ui/UiTestScene.h"

#include <memory>

namespace ShellUiTests {

namespace {

using Game::Base::UI::PanelUIBlocker;

// Checks when a panel's blocker swallows taps and how its picture fades, using a real canvas with
// a button lying behind the panel. SetUp builds the scene with the panel inactive and activates it
// last; the tests then drive the panel with Show and Hide and never call the blocker's fading
// directly. Hit catching switches at once, while the alpha needs half a second, so the two are
// checked separately.
class PanelUIBlockerTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Engine::RectTransform* canvas = MakeCanvas("Canvas");
        // Made before the panel, so it lies beneath the blocker; its middle is (900, 500), the
        // point that TapReachesTheButton taps.
        MakeButton("Behind", canvas, { 800.0f, 400.0f, 200.0f, 200.0f }, _clicks);
        Engine::SceneObject* holder = MakeRect("Panel", canvas, { 0.0f, 0.0f, 1920.0f, 1080.0f })->GetSceneObject();
        holder->SetActive(false);
        _image = MakeRect("Blocker", holder->GetTransform(), { 0.0f, 0.0f, 1920.0f, 1080.0f })->GetSceneObject()->AddComponent<UI::Image>();
        _image->SetColor({ 0.0f, 0.0f, 0.0f, 0.0f });
        Engine::RectTransform* moving = MakeRect("Moving", holder->GetTransform(), { 0.0f, 0.0f, 10.0f, 10.0f });
        _panel = holder->AddComponent<RecordingPanel>();
        _panel->_panelObj = moving;
        _panel->_hiddenPos = { 0.0f, -800.0f };
        _blocker = holder->AddComponent<PanelUIBlocker>();
        _blocker->_imageBlocker = _image;
        // Comes last because activation runs the creation hook, which needs the image already
        // assigned.
        holder->SetActive(true);
    }
    // A tap on the button's middle: answers whether the button heard it.
    bool TapReachesTheButton()
    {
        // Compared with the count before the tap, so earlier taps in the same test do not matter.
        const int before = *_clicks;
        Tap({ 900.0f, 500.0f });
        return *_clicks > before;
    }

    std::shared_ptr<int> _clicks { std::make_shared<int>(0) };
    RecordingPanel* _panel { nullptr };
    PanelUIBlocker* _blocker { nullptr };
    UI::Image* _image { nullptr };
};

TEST_F(PanelUIBlockerTest, CatchesTapsFromTheStartOfAShowToTheStartOfAHideWhileItFades)
{
    EXPECT_FALSE(_image->raycastTarget()) << "the creation hook makes the image ignore hits";
    EXPECT_TRUE(TapReachesTheButton());

    _panel->Show();
    EXPECT_TRUE(_image->raycastTarget()) << "from the first frame of the show";
    // Halfway through the fade, so the alpha must lie strictly between 0 and its final 0.5.
    RunFor(0.25f, 0.125f);
    EXPECT_GT(_image->alpha(), 0.0f);
    EXPECT_LT(_image->alpha(), 0.5f);
    RunFor(0.25f, 0.125f);
    EXPECT_FLOAT_EQ(_image->alpha(), 0.5f);
    EXPECT_FALSE(TapReachesTheButton());

    RunFor(1.0f);
    _panel->Hide();
    EXPECT_FALSE(_image->raycastTarget()) << "from the first frame of the hide";
    RunFor(0.25f, 0.125f);
    // The image is still visible here although it has already stopped catching taps.
    EXPECT_GT(_image->alpha(), 0.0f);
    RunFor(0.25f, 0.125f);
    EXPECT_EQ(_image->alpha(), 0.0f);
    EXPECT_TRUE(TapReachesTheButton());
}

TEST_F(PanelUIBlockerTest, ADisabledBlockerNoLongerFollowsThePanel)
{
    _blocker->SetEnabled(false);
    _panel->Show();
    RunFor(0.5f);
    EXPECT_FALSE(_image->raycastTarget());
    EXPECT_EQ(_image->alpha(), 0.0f);
    _blocker->SetEnabled(true);
    // The panel is still shown from before, so it is hidden first to make the next Show a new one
    // that the enabled blocker can hear.
    _panel->Hide();
    _panel->Show();
    EXPECT_TRUE(_image->raycastTarget());
}

} // namespace

} // namespace ShellUiTests
