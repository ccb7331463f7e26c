// The static events of the ride's controllers: Engine::Reset clears every one of them, and a
// handler bound to a component that has been destroyed is never called (the event drops it).
#include "gameplay/GameplayRegistration.h"
#include "gameplay/ride/CheckOutController.h"
#include "gameplay/ride/CutSceneController.h"
#include "gameplay/ride/FuelPistolBtnController.h"
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/GameController.h"
#include "gameplay/ride/GasStationController.h"
#include "gameplay/ride/GasStationUnitController.h"
#include "gameplay/ride/HoodController.h"
#include "gameplay/ride/Passenger.h"
#include "gameplay/ride/RefillerController.h"
#include "gameplay/ride/WheelChangeController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Hears every kind of ride event and counts the calls in a counter that outlives it.
class Listener : public Engine::Component {
public:
    // The counter is shared with the test, so it can still be read once the engine has destroyed
    // the component.
    explicit Listener(std::shared_ptr<int> calls)
        : _calls(std::move(calls))
    {
    }
    // One overload exists per event signature in use, and Probe picks among them by the event's
    // argument types. An event with a new signature needs its own overload here, or its probe does
    // not compile.
    void Heard() { ++*_calls; }
    void Heard(GameController::GameStates) { ++*_calls; }
    void Heard(WheelChangeController::States) { ++*_calls; }
    void Heard(GasStationController::States) { ++*_calls; }
    void Heard(float) { ++*_calls; }
    void Heard(float, float) { ++*_calls; }

private:
    std::shared_ptr<int> _calls;
};

// One static event, driven through its own signature.
struct EventProbe {
    const char* name;
    std::function<void()> subscribeLambda;
    std::function<void(Listener*)> subscribeListener;
    std::function<void()> invoke;
    std::function<int()> count;
};

// Args are deduced from the event's type, which lets events of different signatures share one list
// behind plain functions. The lambdas hold the event by reference; that is sound because the
// events passed in are static members and outlive the probes.
template <class... Args>
EventProbe Probe(const char* name, QEV::PlainEvent<void(Args...)>& event)
{
    return EventProbe {
        name,
        [&event] { event += [](Args...) { }; },
        [&event](Listener* listener) {
            // Heard is overloaded, so the cast has to name the one wanted: an event of (float,
            // float) binds Heard(float, float), one without arguments binds Heard().
            event += QEV::Bind(listener, static_cast<void (Listener::*)(Args...)>(&Listener::Heard));
        },
        [&event] { event.Invoke(Args {}...); },
        [&event] { return event.Count(); },
    };
}

// Each call builds new probes, but they refer to the same static events, so a list made after a
// reset reads the events that an earlier list subscribed to. A new ride event is covered by both
// tests once it is added here.
std::vector<EventProbe> EveryRideEvent()
{
    using DorloBus::Runner::CutSceneController;
    using DorloBus::Runner::Passenger;
    return {
        Probe("GameController::OnGameStateChange", GameController::OnGameStateChange),
        Probe("GameController::OnPatrolStationOn", GameController::OnPatrolStationOn),
        Probe("GameController::OnWheelBroken", GameController::OnWheelBroken),
        Probe("WheelChangeController::OnStateChange", WheelChangeController::OnStateChange),
        Probe("WheelChangeController::OnWheelChangeCOmplete", WheelChangeController::OnWheelChangeCOmplete),
        Probe("HoodController::HoodOpenEvent", HoodController::HoodOpenEvent),
        Probe("HoodController::HoodCloseEvent", HoodController::HoodCloseEvent),
        Probe("HoodController::CompleteMiniGame", HoodController::CompleteMiniGame),
        Probe("HoodController::OnCompleteMiniGane", HoodController::OnCompleteMiniGane),
        Probe("GasStationController::OnStateChange", GasStationController::OnStateChange),
        Probe("GasStationController::OnGotoPlayground", GasStationController::OnGotoPlayground),
        Probe("FuelTankController::OnTankFull", FuelTankController::OnTankFull),
        Probe("FuelTankController::OnTankAboveMinLvl", FuelTankController::OnTankAboveMinLvl),
        Probe("FuelTankController::OnTankBelowMinLvl", FuelTankController::OnTankBelowMinLvl),
        Probe("FuelTankController::OnTankLvlChange", FuelTankController::OnTankLvlChange),
        Probe("FuelPistolBtnController::OnCallRefiller", FuelPistolBtnController::OnCallRefiller),
        Probe("RefillerController::OnRefillerReady", RefillerController::OnRefillerReady),
        Probe("CheckOutController::OnCashReceived", CheckOutController::OnCashReceived),
        Probe("CheckOutController::OnPayOk", CheckOutController::OnPayOk),
        Probe("CheckOutController::OnPaySuccess", CheckOutController::OnPaySuccess),
        Probe("CutSceneController::OnPassengersLeftBus", CutSceneController::OnPassengersLeftBus),
        Probe("Passenger::OnPassengerTookHisSeat", Passenger::OnPassengerTookHisSeat),
        Probe("Passenger::OnPassengerLeftBus", Passenger::OnPassengerLeftBus),
    };
}

class RideStaticEventsTest : public EngineTest {
protected:
    void SetUp() override
    {
        QEV::RegisterGameplay();
        EngineTest::SetUp();
    }
};

TEST_F(RideStaticEventsTest, EngineResetClearsEveryStaticEvent)
{
    // These lambdas belong to no component, so no destroyed object can account for their removal:
    // a count of 0 later has to come from the reset.
    for (const EventProbe& event : EveryRideEvent()) {
        event.subscribeLambda();
        event.subscribeLambda();
    }
    // This handler returns a value, so the event does not fit Probe, which takes void signatures;
    // it is subscribed and checked by hand.
    GasStationUnitController::OnTankFill.Connect([](float) { return true; });
    Engine::SceneObject::Create("Tank")->AddComponent<FuelTankController>();
    // Without an instance set beforehand, the null check after the reset would prove nothing.
    ASSERT_TRUE(FuelTankController::Instance);
    Engine::Reset();
    for (const EventProbe& event : EveryRideEvent()) {
        SCOPED_TRACE(event.name);
        EXPECT_EQ(event.count(), 0);
    }
    EXPECT_FALSE(GasStationUnitController::OnTankFill.HasListeners());
    // Looks at the stored id itself, which is stricter than asking whether the instance is still
    // alive.
    EXPECT_TRUE(FuelTankController::Instance.Id().IsNull()) << "the next ride's tank becomes the instance";
}

TEST_F(RideStaticEventsTest, AHandlerBoundToADestroyedComponentIsNeverCalled)
{
    auto calls = std::make_shared<int>(0);
    Engine::SceneObject* object = Engine::SceneObject::Create("Listener");
    Listener* listener = object->AddComponent<Listener>(calls);
    const std::vector<EventProbe> events = EveryRideEvent();
    for (const EventProbe& event : events)
        event.subscribeListener(listener);
    // Arguments are value-initialised, so a float handler receives 0 and a state handler the
    // enum's zero value.
    for (const EventProbe& event : events)
        event.invoke();
    // An assertion, because the rest of the test means nothing unless the bindings worked while
    // the listener lived. With 23 events in the list the counter stands at 23.
    ASSERT_EQ(*calls, static_cast<int>(events.size())) << "each event reaches the live listener once";

    Engine::Destroy(object);
    // Destroy is deferred, so a frame has to pass before the component is really gone; the
    // listener pointer must not be used after this.
    Tick();
    for (const EventProbe& event : events) {
        SCOPED_TRACE(event.name);
        event.invoke();
        // The count is read after the invoke, so the test requires the dead handler to be gone by
        // then, not that it left at the moment of destruction.
        EXPECT_EQ(event.count(), 0);
    }
    // Still 23: the second round of invokes added nothing.
    EXPECT_EQ(*calls, static_cast<int>(events.size()));
}

} // namespace
