// The game flow's small companions: the pause by time scale and the gas-station button.
#include "gameplay/ride/GasStationButton.h"
#include "gameplay/ride/PauseController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Time;

// Tests two small components by hand: PauseController, which sets the global time scale to zero
// and keeps it there, and GasStationButton, which passes a UI button's clicks on while it is
// enabled. The pause test writes the time scale itself, playing the part of other code that
// competes for it.
class RideCompanionsTest : public EngineTest { };

TEST_F(RideCompanionsTest, ThePauseTogglesTheTimeScaleAndHoldsItAtZero)
{
    auto* pause = Engine::SceneObject::Create("Pause")->AddComponent<PauseController>();
    Tick(); // started
    pause->SetPause();
    EXPECT_TRUE(pause->is_paused);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    Time::SetTimeScale(1.0f); // something else resumes the game
    Tick();
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the frame hook holds the pause";
    Time::SetTimeScale(0.5f);
    pause->OnApplicationPause(false);
    EXPECT_EQ(Time::timeScale(), 0.5f) << "only a pausing application is held";
    pause->OnApplicationPause(true);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    pause->SetPause();
    EXPECT_FALSE(pause->is_paused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // A value that is neither 0 nor 1, so any write by the released pause would show.
    Time::SetTimeScale(0.25f);
    Tick();
    pause->OnApplicationPause(true);
    EXPECT_EQ(Time::timeScale(), 0.25f) << "off, it leaves the time scale alone";
}

TEST_F(RideCompanionsTest, TheGasStationButtonReportsClicksWhileEnabled)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("GasStationButton");
    // Inactive until the button field is set, so the component finds its button when it is first
    // enabled.
    object->SetActive(false);
    auto* button = object->AddComponent<UI::Button>();
    auto* gasStation = object->AddComponent<DorloBus::Runner::GasStationButton>();
    gasStation->_gasStationButton = button;
    object->SetActive(true);
    int clicks = 0;
    gasStation->OnClick += [&] { ++clicks; };

    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    gasStation->SetEnabled(false);
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    gasStation->SetEnabled(true);
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 2);
    // Disabling took the listener off and enabling put back just one; a leftover would count each
    // click twice.
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
}

} // namespace
