// The names and numbers of the ride's shared enumerations, spelled as the game spells them: each
// table lists every declared value, so a renamed, renumbered, missing or extra value shows here.
#include "gameplay/ride/GameController.h"
#include "gameplay/ride/GameStates.h"
#include "gameplay/ride/GasStationController.h"
#include "gameplay/ride/HitType.h"
#include "gameplay/ride/RoadStripT.h"
#include "gameplay/ride/RoadType.h"
#include "gameplay/ride/WheelChangeController.h"
#include "gameplay/ride/WheelCrashBarricadeType.h"
#include "gameplay/ride/WheelType.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

using QEV::EnumNames;

// Compares the ride's enumerations with tables of literal numbers and names. Each test hands its
// table to ExpectValues, which checks the number of values first and then each row by position,
// name and parsing. A value added to one of these enumerations therefore needs a row here, at its
// place in the declaration.
struct Row {
    int number;
    std::string_view name;
};

// Every row names its number and parses back to it, in declaration order, and nothing else is
// declared.
template <class E>
void ExpectValues(std::initializer_list<Row> rows)
{
    // Stops at a wrong count, so the loop does not ask ValueAt for a position beyond the declared
    // values.
    ASSERT_EQ(EnumNames::Count<E>(), rows.size());
    std::size_t position = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name));
        const E value = static_cast<E>(row.number);
        // The position advances by one per row, apart from the row's number, so a changed order is
        // caught as well as a changed number.
        EXPECT_EQ(EnumNames::ValueAt<E>(position++), value);
        EXPECT_EQ(EnumNames::Name(value), row.name);
        E parsed {};
        // The parsed value starts at zero, which is itself a valid value: for row 0 only this
        // result shows that parsing worked.
        ASSERT_TRUE(EnumNames::TryParse(row.name, parsed));
        EXPECT_EQ(parsed, value);
    }
}

// Both names must mean one type, so the single GameStates table below covers both; if they ever
// parted, this would no longer compile.
static_assert(std::is_same_v<GameController::GameStates, ::GameStates>,
    "the game flow's states are the warning panel's states");

TEST(RideEnumNames, GameStates)
{
    ExpectValues<GameController::GameStates>({
        { 0, "Runner" },
        { 1, "FrontWheelChange" },
        { 2, "RareWheelChange" },
        { 3, "PetrolStation" },
        { 4, "HoodRepare" },
    });
}

TEST(RideEnumNames, HitType)
{
    ExpectValues<DorloBus::Runner::HitType>({ { 0, "Body" }, { 1, "FrontWheel" }, { 2, "BackWheel" } });
}

TEST(RideEnumNames, RoadType)
{
    ExpectValues<DorloBus::Runner::RoadType>({ { 0, "Road1" }, { 1, "Road2" }, { 2, "Road3" }, { 3, "Road4" } });
}

TEST(RideEnumNames, RoadStripT)
{
    ExpectValues<DorloBus::Runner::RoadStripT>({ { 0, "Up" }, { 1, "Down" }, { 2, "Centre" } });
}

TEST(RideEnumNames, WheelType)
{
    ExpectValues<DorloBus::Runner::WheelType>({ { 0, "Front" }, { 1, "Back" } });
}

TEST(RideEnumNames, WheelCrashBarricadeType)
{
    ExpectValues<DorloBus::Runner::WheelCrashBarricadeType>({ { 0, "Tire" }, { 1, "Hole" } });
}

TEST(RideEnumNames, WheelChangeStates)
{
    ExpectValues<WheelChangeController::States>({
        { 0, "ready_to_put_jack" },
        { 1, "rotate_jack_up" },
        { 2, "unleash_bolts" },
        { 3, "put_away_broken_wheel" },
        { 4, "put_spare_wheel" },
        { 5, "fit_the_bolts" },
        { 6, "tighten_the_bolts" },
        { 7, "rotate_jack_down" },
        { 8, "end" },
    });
}

TEST(RideEnumNames, GasStationStates)
{
    ExpectValues<GasStationController::States>({
        { 0, "start" },
        { 1, "get_ready_to_fill" },
        { 2, "ready_to_fill" },
        { 3, "is_filling" },
        { 4, "checkout" },
    });
}

} // namespace
