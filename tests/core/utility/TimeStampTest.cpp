/*
 * Checks how Utils turns local times into stored text and back, and how it decides from a stored
 * preference whether a delay has run out. A wall-clock time built by Local is encoded under a
 * chosen TZ, put into Preferences under a key and compared with a clock the test sets. Zone, clock
 * and preferences are shared by the whole process, so the fixture sets them up before each test
 * and puts them back afterwards.
 */
#include "core/utility/Utils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/engine/Preferences.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using QEV::Utils;

// Runs each test in a fixed time zone with a fixed clock, restoring both afterwards.
class TimeStampTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copies the text, because the pointer from getenv may go stale once setenv runs. An empty
        // optional means TZ was not set, so TearDown unsets it instead of storing an empty value.
        if (const char* tz = std::getenv("TZ"))
            _savedTz = tz;
        UseZone("UTC");
        Engine::Preferences::Reset();
    }
    void TearDown() override
    {
        if (_savedTz)
            setenv("TZ", _savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        Utils::SetUtcNowForTests(std::nullopt);
        Engine::Preferences::Reset();
    }
    static void UseZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        // The C library may keep using the old zone until tzset rereads TZ.
        tzset();
    }
    static Utils::LocalTime Local(year_month_day day, Utils::Ticks timeOfDay)
    {
        // Applies no zone rule, so the result is the same wall-clock time whichever zone is
        // active.
        return Utils::LocalTime(local_days(day).time_since_epoch() + timeOfDay);
    }

private:
    std::optional<std::string> _savedTz;
};

TEST_F(TimeStampTest, StoredFormIsUtcTicksSinceYearOneWithTheLocalBitSet)
{
    struct Case {
        const char* zone;
        Utils::LocalTime local;
        const char* stored;
    };
    // A POSIX offset counts hours west, so EST5 is UTC-5 and 7:34 there is 12:34 UTC, the same
    // text as the first row. Year 1 is zero ticks, which leaves just the top bit: the lowest
    // signed 64-bit number.
    const Case cases[] {
        { "UTC", Local(2024y / 3 / 15, 12h + 34min + 56s + 789ms), "-8584911007886885808" },
        { "EST5", Local(2024y / 3 / 15, 7h + 34min + 56s + 789ms), "-8584911007886885808" },
        // Central European summer time (UTC+2) on 1 July.
        { "CET-1CEST,M3.5.0,M10.5.0/3", Local(2024y / 7 / 1, 14h), "-8584817716854775808" },
        { "UTC", Local(1y / 1 / 1, 0h), "-9223372036854775808" },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.zone);
        UseZone(item.zone);
        EXPECT_EQ(Utils::EncodeTimeStamp(item.local), item.stored);
        EXPECT_EQ(Utils::DecodeTimeStamp(item.stored), item.local);
    }
}

TEST_F(TimeStampTest, TextThatIsNoStoredTimeDoesNotDecode)
{
    for (const char* text : { "", "abc", "12abc", " -8584911007886885808", "-8584911007886885808 ",
             "12345" /* no local bit */, "99999999999999999999", "-1" /* before year 1 */ }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Utils::DecodeTimeStamp(text), std::nullopt);
    }
}

TEST_F(TimeStampTest, HasTimePassedOnlyWhenNowIsStrictlyLaterThanStoredPlusDelay)
{
    // In this zone 14:00 on 1 July is 12:00 UTC. Each call below passes the opposite of the
    // expected answer as its default, so falling back to the default would fail.
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    Utils::LocalTime stored = Local(2024y / 7 / 1, 14h);
    Engine::Preferences::SetString("stamp", Utils::EncodeTimeStamp(stored));
    Utils::UtcTime storedUtc = Utils::ToUtc(stored);

    Utils::SetUtcNowForTests(storedUtc + days(2));
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 2, true));
    EXPECT_FALSE(Utils::HasTimePassed("stamp", hours(48), true));

    Utils::SetUtcNowForTests(storedUtc + days(2) + Utils::Ticks(1));
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 2, false));
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 3, true));
    EXPECT_TRUE(Utils::HasTimePassed("stamp", Utils::Ticks(0), false));
    // A billion days is about 8.6e20 ticks of 100 ns, more than a signed 64-bit count can hold.
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 1'000'000'000, true)); // beyond every date
}

TEST_F(TimeStampTest, MissingOrUnreadableStoredTimeAnswersTheDefault)
{
    Engine::Preferences::SetString("garbage", "not a number");
    Engine::Preferences::SetInt("integer", 5);
    // Asking with both defaults shows that the answer is the default itself and not a fixed value.
    for (const char* key : { "missing", "garbage", "integer" }) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Utils::HasTimePassed(key, 1, true));
        EXPECT_FALSE(Utils::HasTimePassed(key, 1, false));
    }
}

TEST_F(TimeStampTest, NowFollowsTheTestClockInLocalTime)
{
    UseZone("EST5");
    Utils::UtcTime utc = sys_days(2024y / 3 / 15) + 12h;
    Utils::SetUtcNowForTests(utc);
    EXPECT_EQ(Utils::Now(), Local(2024y / 3 / 15, 7h));
    Utils::SetUtcNowForTests(std::nullopt);
    // The system clock can be finer than a tick, so it is floored first. The two readings are
    // taken at different moments, hence the tolerance.
    EXPECT_LE(abs(Utils::UtcNow() - floor<Utils::Ticks>(system_clock::now())), Utils::Ticks(seconds(5)));
}

} // namespace
