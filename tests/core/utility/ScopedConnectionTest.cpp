// A component's scoped connections end its subscriptions when the component goes away, for the
// plain gameplay event and the safe event alike, also for lambdas that carry no target.
#include "core/utility/ScopedConnection.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/utility/PlainEvent.h"
#include "core/utility/SafeEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// Static events of a controller, as gameplay code declares them.
struct Controller {
    static inline QEV::PlainEvent<void(int)> OnTankLevel;
    static inline QEV::SafeEvent<void(int)> OnPause;
};

// Subscribes lambdas that capture `this`: only the scoped connections protect them.
struct Gauge : Engine::Component {
    void OnCreate() override
    {
        _level = Controller::OnTankLevel.Connect(QEV::Delegate<void(int)>([this](int level) { last = level; }));
        _pause = Controller::OnPause.Connect([this](int paused) { last = -paused; });
    }
    int last { 0 };

private:
    QEV::ScopedConnection _level;
    QEV::ScopedConnection _pause;
};

class ScopedConnectionTest : public EngineTest {
protected:
    void TearDown() override
    {
        EngineTest::TearDown();
        Controller::OnTankLevel.Clear();
        Controller::OnPause.Clear();
    }
};

TEST_F(ScopedConnectionTest, AComponentsSubscriptionsEndWithIt)
{
    auto* gauge = Engine::SceneObject::Create("Gauge")->AddComponent<Gauge>();
    Controller::OnTankLevel.Invoke(7);
    EXPECT_EQ(gauge->last, 7);
    Controller::OnPause.Invoke(1);
    EXPECT_EQ(gauge->last, -1);
    EXPECT_EQ(Controller::OnTankLevel.Count(), 1);
    EXPECT_EQ(Controller::OnPause.Count(), 1);

    Engine::Destroy(gauge->GetSceneObject());
    Tick();
    EXPECT_EQ(Controller::OnTankLevel.Count(), 0);
    EXPECT_EQ(Controller::OnPause.Count(), 0);
    Controller::OnTankLevel.Invoke(8); // would write into the freed gauge
    Controller::OnPause.Invoke(1);
}

TEST_F(ScopedConnectionTest, MovingKeepsTheSubscriptionAndAssigningEndsTheOldOne)
{
    int first = 0;
    int second = 0;
    QEV::ScopedConnection held = Controller::OnTankLevel.Connect(QEV::Delegate<void(int)>([&first](int) { ++first; }));
    QEV::ScopedConnection moved = std::move(held);
    EXPECT_FALSE(held.IsConnected());
    EXPECT_TRUE(moved.IsConnected());
    Controller::OnTankLevel.Invoke(1);
    moved = Controller::OnTankLevel.Connect([&second](int) { ++second; });
    Controller::OnTankLevel.Invoke(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    QEV::Connection released = moved.Release();
    { QEV::ScopedConnection empty; }
    EXPECT_TRUE(released.IsConnected());
    released.Disconnect();
    EXPECT_FALSE(Controller::OnTankLevel);
}

} // namespace
