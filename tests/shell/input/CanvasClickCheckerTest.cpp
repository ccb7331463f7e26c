// Whether the pointer is over the UI of the listed canvases.
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/ui/Image.h"
#include "shell/input/CanvasClickChecker.h"
#include "tests/platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using Engine::Input;

// Lays out one canvas that is listed in the checker and one that is not, moves a pointer over them
// and asks HitUI after the frames. The answer is true only while the pointer is down over a
// picture of the listed canvas. Pointer input is queued first and takes effect in the next Tick,
// so each question comes after a Tick.
class CanvasClickCheckerTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A listed canvas with a button-sized picture in the lower-left corner, and an unlisted
        // one with a picture in the middle.
        Engine::RectTransform* listed = MakeCanvas("Listed");
        MakeRect("Corner", listed, { 0.0f, 0.0f, 200.0f, 100.0f })->GetSceneObject()->AddComponent<UI::Image>();
        Engine::RectTransform* other = MakeCanvas("Other");
        MakeRect("Middle", other, { 900.0f, 500.0f, 100.0f, 100.0f })->GetSceneObject()->AddComponent<UI::Image>();
        checker = Engine::SceneObject::Create("Checker")->AddComponent<CanvasClickChecker>();
        // The list holds the raycasters of the canvases. The one of Other is left out, so its
        // picture stands for UI that does not count.
        checker->_ignoreCanvas.push_back(listed->GetSceneObject()->GetComponent<UI::GraphicRaycaster>());
        checker->_eventSystem = UI::EventSystem::current();
    }

    CanvasClickChecker* checker { nullptr };
};

TEST_F(CanvasClickCheckerTest, AnswersOverUiOnlyForAPointerDownOnAListedCanvas)
{
    for (Engine::RuntimePlatform platform : { Engine::RuntimePlatform::Editor, Engine::RuntimePlatform::Android }) {
        SCOPED_TRACE(Engine::RuntimePlatformName(platform));
        Engine::Application::SetPlatform(platform);

        Tick();
        EXPECT_FALSE(checker->HitUI()) << "no pointer is down, although the corner holds a picture";

        Input::QueuePointerDown(50, 50);
        Tick();
        EXPECT_TRUE(checker->HitUI()) << "pressed on the corner picture";
        // The query leaves the position it used in the event data, in the same screen coordinates
        // as the queued press.
        EXPECT_EQ(checker->pointerEventData().position, (Engine::Vector2 { 50.0f, 50.0f }));
        Tick();
        EXPECT_TRUE(checker->HitUI()) << "held there";
        Input::QueuePointerUp(50, 50);
        Tick();
        EXPECT_FALSE(checker->HitUI()) << "lifted over the picture: the frame goes to the swipe's end";

        Input::QueuePointerDown(950, 550);
        Tick();
        EXPECT_FALSE(checker->HitUI()) << "a picture of an unlisted canvas";
        // The pointer stays down while it moves, so this answer depends on the place alone and not
        // on a release.
        Input::QueuePointerMove(300, 300);
        Tick();
        EXPECT_FALSE(checker->HitUI()) << "over no picture";
        // Leaves no pointer down, because the pass for the next platform begins by expecting none.
        Input::QueuePointerUp(300, 300);
        Tick();
    }
}

TEST_F(CanvasClickCheckerTest, ADestroyedCanvasIsPassedOver)
{
    // The entry stays in the list while its canvas goes away. The press lands where the corner
    // picture was, so HitUI has to step over the dead entry and answer false.
    Engine::Destroy(checker->_ignoreCanvas.front().Get()->GetSceneObject());
    Input::QueuePointerDown(50, 50);
    Tick();
    EXPECT_FALSE(checker->HitUI());
}

} // namespace
