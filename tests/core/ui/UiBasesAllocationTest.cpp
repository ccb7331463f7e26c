// The UI bases that run every frame (key listener, safe-area container, endless rotation) and
// the camera geometry allocate nothing once the scene runs, a back-key press included.
#include "core/services/NextFrameCall.h"
#include "core/ui/EndlessRotation.h"
#include "core/ui/GetScreen.h"
#include "core/ui/KeyListener.h"
#include "core/utility/SafeAreaContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Runs the per-frame UI components and the geometry reads for 60 frames under an allocation
// counter and expects a count of zero. Objects, components and the key registration are all made
// before counting starts, and five warm-up frames with one key press let one-time allocations
// happen first. BackCounter shows that the presses really arrived, so a key path that does nothing
// cannot pass.
class BackCounter : public Engine::Component {
public:
    void OnKey(Engine::KeyCode) { ++presses; }
    int presses { 0 };
};

class UiBasesAllocationTest : public EngineTest { };

TEST_F(UiBasesAllocationTest, FramesOfTheUiBasesAllocateNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    QEV::NextFrameCall::EnsureAgent();
    Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    Engine::Screen::SetSafeArea({ 100.0f, 0.0f, 1820.0f, 1080.0f });
    Engine::SceneObject::Create("Safe", Engine::TransformKind::Rect)->AddComponent<QEV::Utility::SafeAreaContainer>();
    Engine::SceneObject::Create("Wheel")->AddComponent<QEV::EndlessRotation>();
    auto* counter = Engine::SceneObject::Create("Back")->AddComponent<BackCounter>();
    QEV::KeyListener::AddKey(Engine::KeyCode::Escape, { counter, &BackCounter::OnKey });
    Engine::Input::QueueKey(Engine::KeyCode::Back); // warm the key path
    for (int i = 0; i < 5; ++i)
        Tick();

    float edges = 0.0f;
    TestSupport::AllocationCounter::Start();
    for (int i = 0; i < 60; ++i) {
        if (i % 20 == 0)
            Engine::Input::QueueKey(Engine::KeyCode::Escape);
        Tick();
        edges += QEV::GetScreen::top() + QEV::Utility::SafeAreaContainer::right();
    }
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    // One press from the warm-up plus those at i = 0, 20 and 40. The warm-up press was Back, so it
    // too reaches a listener registered for Escape.
    EXPECT_EQ(counter->presses, 4);
    // Using the sum gives the geometry calls in the measured loop a visible result.
    EXPECT_NE(edges, 0.0f);
}

} // namespace
