/*
 * Pins down how CatchedException turns an error into log text. The message joins a caller's
 * prefix, the error's type name without its namespace, a dash and the error's own text, whether
 * the error arrives as an exception object or as an exception_ptr. Stack traces are tidied
 * separately and end in a marker line, and the static Log sends the joined message to the engine
 * log as one Exception entry.
 */
#include "core/logging/CatchedException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/engine/Log.h"

namespace {

using QEV::CatchedException;

namespace errors {
struct BundleMissing : std::runtime_error {
    using std::runtime_error::runtime_error;
};
} // namespace errors

TEST(CatchedException, MessageIsPrefixTypeNameDashAndMessage)
{
    EXPECT_EQ(CatchedException("Loader", errors::BundleMissing("menu")).Message(), "Loader BundleMissing - menu");
    CatchedException empty("SafeEvent", std::runtime_error(""));
    EXPECT_EQ(empty.Message(), "SafeEvent runtime_error - ");
    EXPECT_STREQ(empty.what(), "SafeEvent runtime_error - ");
    EXPECT_EQ(empty.InnerTypeName(), "runtime_error");
    EXPECT_EQ(empty.InnerMessage(), "");
}

TEST(CatchedException, WrapsTheErrorBeingHandledOfAnyType)
{
    try {
        throw 7;
    } catch (...) {
        // The pointer has to be taken inside the handler. An int has no what(), so the part after
        // the dash stays empty.
        CatchedException wrapped("Ctx", std::current_exception());
        EXPECT_EQ(wrapped.Message(), "Ctx int - ");
        EXPECT_TRUE(wrapped.Inner());
    }
    try {
        throw errors::BundleMissing("gone");
    } catch (...) {
        EXPECT_EQ(CatchedException("Ctx", std::current_exception()).Message(), "Ctx BundleMissing - gone");
    }
    // A null exception_ptr is accepted too and reads as the type "unknown".
    EXPECT_EQ(CatchedException("Ctx", std::exception_ptr()).Message(), "Ctx unknown - ");
}

TEST(CatchedException, StackTraceIsCleanedAndMarked)
{
    EXPECT_EQ(CatchedException("p", std::runtime_error("m")).StackTrace(), "\n^^^");
    const std::string noise = " (at <00000000000000000000000000000000>:0)";
    EXPECT_EQ(CatchedException::CleanStackTrace("Load()" + noise + "\nRun()" + noise), "Load()\nRun()\n^^^");
    // A location of another form stays in the text; the marker line is added all the same.
    EXPECT_EQ(CatchedException::CleanStackTrace("Run() (at <1234>:0)"), "Run() (at <1234>:0)\n^^^");
}

TEST(CatchedException, LogWritesTheMessageAsAnExceptionLine)
{
    Engine::LogCapture log;
    CatchedException::Log("AdsManager", std::logic_error("not ready"));
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Exception);
    EXPECT_EQ(lines[0].text, "AdsManager logic_error - not ready");
}

} // namespace
