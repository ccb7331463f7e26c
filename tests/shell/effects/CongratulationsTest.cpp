// The celebration overlay.
#include "platform/engine/Objects.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "shell/effects/Congratulations.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using QEVStudio::Congratulations;

// Builds a celebration by hand, with a hidden container that holds a skeleton figure and a
// particle system, and checks what Show does with it. Show is static and reaches the celebration
// through Congratulations::instance, so one has to exist before the call; otherwise the request is
// logged and its callback dropped. RunFor moves the time on, and the callback is expected after
// the figure has come down from y = 8 to y = 0.
class CongratulationsTest : public EngineTest {
protected:
    Congratulations* MakeCelebration()
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("Congratulations");
        Engine::SceneObject* container = Engine::SceneObject::CreateChild("Container", root->GetTransform());
        Engine::SceneObject* figureObject = Engine::SceneObject::CreateChild("Figure", container->GetTransform());
        figureObject->GetTransform()->SetLocalPosition({ 0.0f, 8.0f, 0.0f });
        figure = figureObject->AddComponent<Skeleton::SkeletonAnimation>();
        figure->SetSkeletonData(Skeleton::SkeletonDataCache::Load("Congratulations/Congratulations"));
        particles = Engine::SceneObject::CreateChild("Confetti", container->GetTransform())->AddComponent<Engine::ParticleSystem>();
        particles->loop = false;
        // The container is switched off, not the root. The component sits on the root and can set
        // the static instance while the figure is still hidden.
        container->SetActive(false);
        auto* celebration = root->AddComponent<Congratulations>();
        celebration->m_Container = container->GetTransform();
        celebration->m_Animation = figure;
        celebration->m_Particles.push_back(particles);
        return celebration;
    }
    // Joins the clip name and the loop flag in one string, so one comparison checks both. An empty
    // track reads "(none)".
    std::string Clip() const
    {
        auto entry = figure->animationState().GetCurrent(0);
        return entry ? entry->animationName() + (entry->loop() ? " loop" : "") : std::string("(none)");
    }

    Skeleton::SkeletonAnimation* figure { nullptr };
    Engine::ParticleSystem* particles { nullptr };
};

TEST_F(CongratulationsTest, TheFigureFliesDownThenIdlesAndTheCallbackRuns)
{
    Congratulations* celebration = MakeCelebration();
    EXPECT_EQ(Congratulations::instance.Get(), celebration);
    int called = 0;
    Congratulations::Show([&called] { ++called; });
    EXPECT_TRUE(celebration->m_Container->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Clip(), "FlyingUp loop");
    EXPECT_EQ(particles->playCount(), 1);

    // The two runs add up to 3.1 s. After 1.5 s the figure must be strictly between its start and
    // its goal with the callback still pending; after the rest it has landed and the callback has
    // run once.
    RunFor(1.5f);
    const float midway = figure->GetTransform()->localPosition().y;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 8.0f);
    EXPECT_EQ(called, 0);
    RunFor(1.6f);
    EXPECT_FLOAT_EQ(figure->GetTransform()->localPosition().y, 0.0f);
    EXPECT_EQ(Clip(), "Idle loop");
    EXPECT_EQ(called, 1);

    // The callback is optional, so the end of the descent has to cope with an empty one.
    Congratulations::Show(); // without a callback
    RunFor(3.1f);
    EXPECT_EQ(Clip(), "Idle loop");
}

TEST_F(CongratulationsTest, ACelebrationAskedForWithNoneInTheSceneIsLogged)
{
    int called = 0;
    Congratulations::Show([&called] { ++called; });
    EXPECT_TRUE(log.Contains("no celebration is in the scene"));

    Congratulations* celebration = MakeCelebration();
    // Destroy is completed by the following Tick, and only then is the static expected to read
    // null.
    Engine::Destroy(celebration->GetSceneObject());
    Tick();
    EXPECT_EQ(Congratulations::instance.Get(), nullptr) << "the static reads null once its celebration is gone";
    Congratulations::Show([&called] { ++called; });
    // Longer than the 3.1 s a shown celebration needs to call back, so a count of 0 means the
    // callback was dropped and not merely late.
    RunFor(3.5f);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(log.Count("no celebration is in the scene"), 2u);
}

} // namespace
