/*
 * Checks the reachability setting, which is written through SetInternetReachability and read back
 * as a value or as a yes or no. Engine::Reset returns it to the local network. A value outside the
 * enum changes nothing and leaves a log line. Names are parsed from a table of cases and sent back
 * through NetworkReachabilityName.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/NetworkReachability.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class NetworkReachabilityTest : public EngineTest { };

TEST_F(NetworkReachabilityTest, IsASettingThatResetRestoresToTheLocalNetwork)
{
    EXPECT_EQ(Network::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // The numbers are pinned, so that reordering the enumerators fails here and code that passes
    // the value as an int keeps its meaning.
    EXPECT_EQ(static_cast<int>(NetworkReachability::NotReachable), 0);
    EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaCarrierDataNetwork), 1);
    EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork), 2);

    Network::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Network::IsInternetReachable());
    Network::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(Network::IsInternetReachable());

    Engine::Reset();
    EXPECT_EQ(Network::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(NetworkReachabilityTest, AnUnknownValueIsRefused)
{
    // Starts from a value other than the default; otherwise a refusal that fell back to the
    // default would look like one that left the setting alone.
    Network::SetInternetReachability(NetworkReachability::NotReachable);
    Network::SetInternetReachability(static_cast<NetworkReachability>(7));
    EXPECT_EQ(Network::InternetReachability(), NetworkReachability::NotReachable);
    EXPECT_TRUE(log.Contains("unknown reachability 7"));
}

TEST_F(NetworkReachabilityTest, NamesParseInLongAndShortForms)
{
    struct Case {
        const char* name;
        bool known;
        NetworkReachability value;
    };
    // The rows with false carry the local network because out is set to it before each call: a
    // failed parse has to leave out as it was.
    const Case cases[] = {
        { "none", true, NetworkReachability::NotReachable },
        { "Carrier", true, NetworkReachability::ReachableViaCarrierDataNetwork },
        { "LAN", true, NetworkReachability::ReachableViaLocalAreaNetwork },
        { "notreachable", true, NetworkReachability::NotReachable },
        { "ReachableViaCarrierDataNetwork", true, NetworkReachability::ReachableViaCarrierDataNetwork },
        { "wifi", false, NetworkReachability::ReachableViaLocalAreaNetwork },
        { "", false, NetworkReachability::ReachableViaLocalAreaNetwork },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkReachability out = NetworkReachability::ReachableViaLocalAreaNetwork;
        EXPECT_EQ(ParseNetworkReachability(c.name, out), c.known);
        EXPECT_EQ(out, c.value);
        if (c.known) {
            // The name for a value has to parse back to that value, whichever short or long form
            // the row began with.
            NetworkReachability back = NetworkReachability::NotReachable;
            EXPECT_TRUE(ParseNetworkReachability(NetworkReachabilityName(c.value), back));
            EXPECT_EQ(back, c.value);
        }
    }
}

} // namespace
