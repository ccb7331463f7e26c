// The developer-menu extension table and the two toggles the UI kit registers in it.
#include "core/logging/QEVDebug.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/QEVSettings.h"
#include "core/ui/CanvasConstructor.h"
#include "core/ui/HiddenMenuExtensions.h"
#include "core/ui/UiKitRegistration.h"
#include "core/utility/EnumNames.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using QEV::Utility::HiddenMenuExtension;
using QEV::Utility::HiddenMenuExtensions;
using QEV::Utility::QEVDebug;
using QEV::Utility::QEVDebugExtensions;

// Checks the table through which other code adds entries to the developer menu, and the two
// toggles the UI kit puts there. Entries are registered under a kind with a priority, a name and a
// function; Get lists a kind from the highest priority down, and the invoke calls run its
// functions on a row or pass a height from one to the next. The toggle tests build a row, let the
// table fill it and find the toggles by their labels. Clicking them changes the debug channel
// modes and the unlock flag, which are shared static state.
class HiddenMenuExtensionsTest : public EngineTest {
protected:
    static std::vector<std::string> Names(HiddenMenuExtension kind)
    {
        std::vector<std::string> names;
        for (const auto& entry : HiddenMenuExtensions::Get(kind))
            names.push_back(entry.name);
        return names;
    }

    // The toggle with that label in the row.
    static UI::Toggle* ToggleIn(Engine::RectTransform* row, const std::string& label)
    {
        for (UI::Toggle* toggle : row->GetSceneObject()->GetComponentsInChildren<UI::Toggle>()) {
            // A toggle may have no text below it, so the pointer is tested before the label is
            // compared.
            auto* text = toggle->GetComponentInChildren<UI::Text>();
            if (text && text->text() == label)
                return toggle;
        }
        return nullptr;
    }

    // Each call makes a canvas of its own, so a second row does not hold the toggles of the first.
    static Engine::RectTransform* MakeRow()
    {
        return QEV::CanvasConstructor::AddHorizontal(
            QEV::CanvasConstructor::CreateCanvas("Menu", UI::RenderMode::ScreenSpaceOverlay, 0));
    }
};

TEST_F(HiddenMenuExtensionsTest, ListingsRunFromTheHighestPriorityAndKeepRegistrationOrderOnTies)
{
    auto noop = [](Engine::RectTransform*) { };
    HiddenMenuExtensions::Register(HiddenMenuExtension::Utility, 0, "zero", HiddenMenuExtensions::RectMethod(noop));
    HiddenMenuExtensions::Register(HiddenMenuExtension::Utility, 100, "hundred", HiddenMenuExtensions::RectMethod(noop));
    // Negative priorities are allowed and sort below 0, so this entry comes last.
    HiddenMenuExtensions::Register(HiddenMenuExtension::Utility, -5, "negative", HiddenMenuExtensions::RectMethod(noop));
    // It has the same priority as "zero" and was registered later, so it is listed right after it.
    HiddenMenuExtensions::Register(HiddenMenuExtension::Utility, 0, "zero again", HiddenMenuExtensions::RectMethod(noop));
    // Another kind with a priority between the others: it must not turn up in the Utility list.
    HiddenMenuExtensions::Register(HiddenMenuExtension::GUILine, 50, "line", HiddenMenuExtensions::RectMethod(noop));
    EXPECT_EQ(Names(HiddenMenuExtension::Utility), (std::vector<std::string> { "hundred", "zero", "zero again", "negative" }));
    EXPECT_EQ(Names(HiddenMenuExtension::GUILine), (std::vector<std::string> { "line" }));

    // The name is the key within a kind. The entry with priority 0 goes, the new one with 200
    // moves to the front, and the list still has four names.
    HiddenMenuExtensions::Register(HiddenMenuExtension::Utility, 200, "zero", HiddenMenuExtensions::RectMethod(noop));
    EXPECT_EQ(Names(HiddenMenuExtension::Utility), (std::vector<std::string> { "zero", "hundred", "zero again", "negative" }))
        << "a name registered again replaces its entry";
}

TEST_F(HiddenMenuExtensionsTest, AFunctionThatDoesNotFitItsKindIsRefused)
{
    // BuildInfo expects another kind of function, so a RectMethod is turned down with false and an
    // error in the log.
    EXPECT_FALSE(HiddenMenuExtensions::Register(HiddenMenuExtension::BuildInfo, 0, "wrong",
        HiddenMenuExtensions::RectMethod([](Engine::RectTransform*) { })));
    // Here the type fits the kind but the function is empty; calling it later would throw, so it
    // is refused on registration.
    EXPECT_FALSE(HiddenMenuExtensions::Register(HiddenMenuExtension::OnClosed, 0, "empty", HiddenMenuExtensions::OnClosedMethod()));
    EXPECT_TRUE(Names(HiddenMenuExtension::BuildInfo).empty());
    EXPECT_TRUE(Names(HiddenMenuExtension::OnClosed).empty());
    EXPECT_EQ(log.Count("wrong", Engine::LogLevel::Error), 1u);
}

TEST_F(HiddenMenuExtensionsTest, EachGUIBlockStartsAtTheHeightThePreviousOneReturned)
{
    auto seen = std::make_shared<std::vector<float>>();
    // The highest priority runs first: it gets the starting height 100 and returns 400.
    HiddenMenuExtensions::Register(HiddenMenuExtension::GUIBlock, 10, "grows",
        HiddenMenuExtensions::GUIBlockMethod([seen](Engine::RectTransform*, float height) {
            seen->push_back(height);
            return height + 300.0f;
        }));
    // It starts at 400 and returns 150, so a block may also move the height back down.
    HiddenMenuExtensions::Register(HiddenMenuExtension::GUIBlock, 5, "shrinks",
        HiddenMenuExtensions::GUIBlockMethod([seen](Engine::RectTransform*, float height) {
            seen->push_back(height);
            return height - 250.0f;
        }));
    // The lambda has no return statement, so its return type must be spelled out to fit
    // GUIBlockMethod. As it throws, it yields no height and the next block has to start from the
    // same 150.
    HiddenMenuExtensions::Register(HiddenMenuExtension::GUIBlock, 1, "throws",
        HiddenMenuExtensions::GUIBlockMethod([seen](Engine::RectTransform*, float height) -> float {
            seen->push_back(height);
            throw std::runtime_error("broken block");
        }));
    // It shows that the chain goes on after a failed block: it sees 150 and hands it back as the
    // final result.
    HiddenMenuExtensions::Register(HiddenMenuExtension::GUIBlock, 0, "last",
        HiddenMenuExtensions::GUIBlockMethod([seen](Engine::RectTransform*, float height) {
            seen->push_back(height);
            return height;
        }));

    // The blocks ignore the parent, so a null pointer will do. The heights run 100, 400, 150, 150,
    // and the last returned one is the result.
    EXPECT_EQ(HiddenMenuExtensions::InvokeGUIBlocks(nullptr, 100.0f), 150.0f);
    EXPECT_EQ(*seen, (std::vector<float> { 100.0f, 400.0f, 150.0f, 150.0f }));
    EXPECT_EQ(log.Count("QEV Game ► Hidden menu attach GUIBlock extension failed. Target: throws: runtime_error: broken block",
                  Engine::LogLevel::Exception),
        1u);
}

TEST_F(HiddenMenuExtensionsTest, TheUiKitRegistersTheDebugToggleFirstAndTheUnlockToggleLast)
{
    QEV::RegisterUiKitExtensions();
    // Registering a second time must not double the toggles; the next check still expects two
    // entries.
    QEV::RegisterUiKitExtensions();
    auto entries = HiddenMenuExtensions::Get(HiddenMenuExtension::Utility);
    ASSERT_EQ(entries.size(), 2u);
    // The priorities 100 and 0 are what put the debug toggle before the unlock toggle in the row.
    EXPECT_EQ(entries[0].attribute.priority, 100);
    EXPECT_EQ(entries[1].attribute.priority, 0);

    Engine::RectTransform* row = MakeRow();
    HiddenMenuExtensions::InvokeRect(HiddenMenuExtension::Utility, row);
    ASSERT_EQ(row->ChildCount(), 2u);
    EXPECT_NE(ToggleIn(row, "Debug QEV"), nullptr);
    UI::Toggle* unlock = ToggleIn(row, "Unlock progress");
    ASSERT_NE(unlock, nullptr);
    // The order in the table has to be the order on screen, so the unlock toggle is the second
    // child.
    EXPECT_EQ(row->GetChild(1), unlock->GetTransform());

    EXPECT_FALSE(unlock->isOn());
    // The flag has to follow the toggle both ways, so it is clicked on and then off again.
    UI::ExecuteEvents::Click(*unlock);
    EXPECT_TRUE(QEV::QEVSettings::isUnlockedProgress);
    UI::ExecuteEvents::Click(*unlock);
    EXPECT_FALSE(QEV::QEVSettings::isUnlockedProgress);
}

TEST_F(HiddenMenuExtensionsTest, TheDebugToggleOnThenOffLeavesEveryChannelOnItsDefault)
{
    // Starting with an overridden channel shows that switching the toggle off clears earlier
    // overrides as well, and does not bring them back.
    QEVDebugExtensions::SetEnabled(QEVDebug::Audio, false); // forced off before
    QEV::RegisterUiKitExtensions();
    Engine::RectTransform* row = MakeRow();
    HiddenMenuExtensions::InvokeRect(HiddenMenuExtension::Utility, row);
    UI::Toggle* debug = ToggleIn(row, "Debug QEV");
    ASSERT_NE(debug, nullptr);
    // The toggle takes its first state from the Game channel alone; the override on Audio does not
    // matter.
    EXPECT_FALSE(debug->isOn()) << "the Game channel is not forced on";

    // One click forces on each channel of the enum, including Audio, which was forced off.
    UI::ExecuteEvents::Click(*debug);
    for (const auto& channel : QEV::EnumValues<QEVDebug>::values)
        EXPECT_EQ(QEVDebugExtensions::GetMode(channel.value), QEVDebugExtensions::ForcedOn) << channel.name;

    // Off means that the channels follow their defaults again, which is not the same as being
    // forced off.
    UI::ExecuteEvents::Click(*debug);
    for (const auto& channel : QEV::EnumValues<QEVDebug>::values)
        EXPECT_EQ(QEVDebugExtensions::GetMode(channel.value), QEVDebugExtensions::FollowDefault) << channel.name;

    QEVDebugExtensions::SetEnabled(QEVDebug::Game, true);
    // The toggle reads the Game mode when it is built, so a new row is needed to see the change.
    Engine::RectTransform* second = MakeRow();
    HiddenMenuExtensions::InvokeRect(HiddenMenuExtension::Utility, second);
    EXPECT_TRUE(ToggleIn(second, "Debug QEV")->isOn()) << "shown on while Game is forced on";
}

// The developer menu calls the two toggles by the names of the classes they belong to.
TEST_F(HiddenMenuExtensionsTest, TheTogglesAreReachedThroughTheirClassesNames)
{
    // Nothing is registered here: the two functions are called directly and must fill the row
    // without the table.
    Engine::RectTransform* row = MakeRow();
    QEVDebugExtensions::AddDebugToggleToHiddenMenu(row);
    QEV::QEVSettings::AddUnlockProgressToHiddenMenu(row);
    UI::Toggle* debug = ToggleIn(row, "Debug QEV");
    UI::Toggle* unlock = ToggleIn(row, "Unlock progress");
    ASSERT_NE(debug, nullptr);
    ASSERT_NE(unlock, nullptr);

    UI::ExecuteEvents::Click(*debug);
    // Localization was not touched before, so it shows that the click reaches more than the Game
    // channel.
    EXPECT_EQ(QEVDebugExtensions::GetMode(QEVDebug::Localization), QEVDebugExtensions::ForcedOn);
    UI::ExecuteEvents::Click(*unlock);
    EXPECT_TRUE(QEV::QEVSettings::isUnlockedProgress);
}

} // namespace
