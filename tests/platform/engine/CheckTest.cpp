// The engine's internal checks stay on in every build type and end the process loudly.
#include "platform/engine/Check.h"
#include "platform/engine/Component.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class Loose final : public Engine::Component { };

class CheckTest : public EngineTest { };

TEST_F(CheckTest, AFailedCheckNamesWhatBrokeAndAborts)
{
    // In this style the child process starts the test program afresh and runs this test up to the
    // death statement, instead of carrying on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(ENGINE_CHECK(1 + 1 == 3, "arithmetic is broken"),
        "Engine check failed: arithmetic is broken \\(1 \\+ 1 == 3\\) at .*CheckTest.cpp:[0-9]+");
    // A condition that holds must let the process go on; otherwise the test program itself would
    // end here.
    ENGINE_CHECK(1 + 1 == 2, "never reported");
}

TEST_F(CheckTest, AComponentMadeOutsideAddComponentIsCaughtInEveryBuild)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement covers construction and deletion, so the check may fire at either point.
    EXPECT_DEATH({ auto* loose = new Loose(); delete loose; }, "a component was made outside SceneObject::AddComponent");
}

} // namespace
