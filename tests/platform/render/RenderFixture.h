#pragma once
// RenderTest: an engine test with an off-screen picture of the engine's whole screen (1920 x 1080)
// and a main camera at the origin that sees 5 units up and down (108 pixels per unit), so that a
// world point and its pixel are easy to tell apart.
#include "platform/engine/Camera.h"
#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace Engine {
inline std::ostream& operator<<(std::ostream& out, const Color32& c)
{
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace Engine

class RenderTest : public EngineTest {
protected:
    static constexpr float PixelsPerUnit = 108.0f;

    void SetUp() override
    {
        EngineTest::SetUp();
        target = std::make_unique<Render::OffscreenTarget>(1920, 1080);
        ASSERT_TRUE(target->ok()) << target->error();
        Engine::SceneObject* view = Engine::SceneObject::Create("Main Camera");
        view->GetTransform()->SetPosition({ 0.0f, 0.0f, -10.0f });
        camera = view->AddComponent<Engine::Camera>();
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        target.reset();
    }

    void Draw() { renderer.Draw(target->painter()); }
    // The heap allocations of drawing one steady frame, after two frames that warm the caches.
    size_t AllocationsOfASteadyDraw()
    {
        Draw();
        Draw();
        TestSupport::AllocationCounter::Start();
        Draw();
        return TestSupport::AllocationCounter::Stop();
    }
    Engine::Color32 At(float x, float y) const { return target->PixelAt(static_cast<int>(x), static_cast<int>(y)); }
    // The pixel where the world point is seen.
    Engine::Color32 AtWorld(float x, float y) const
    {
        const Engine::Vector3 screen = camera->WorldToScreenPoint({ x, y, 0.0f });
        return At(screen.x, screen.y);
    }
    static Engine::Color32 Byte(Engine::Color color) { return color.ToColor32(); }
    static Engine::Color32 Background() { return Byte(Render::SceneRenderer::Background); }

    std::unique_ptr<Render::OffscreenTarget> target;
    Render::SceneRenderer renderer;
    Engine::Camera* camera { nullptr };
};
