/*
 * Checks that log lines reach each LogCapture alive when they are written and, once switched on,
 * standard error. A capture collects from its construction on, so the scopes in the tests decide
 * which lines it holds. The threaded suite writes from several threads while captures come and go.
 */
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Engine;

TEST(Log, NestedCapturesEachSeeEveryLineWrittenWhileTheyLive)
{
    LogCapture outer;
    Log::Info("before");
    {
        LogCapture inner;
        Log::Warning("during");
        Log::Error("during");
        // Both lines share one text, so a count without a level gives 2 and a count for one level
        // gives 1.
        EXPECT_EQ(inner.Count("during"), 2u);
        EXPECT_EQ(inner.Count("during", LogLevel::Error), 1u);
        EXPECT_FALSE(inner.Contains("before"));
    }
    Log::Exception("after");

    std::vector<LogLine> lines = outer.Lines();
    // An ASSERT, as the indexing below would read past the end of a shorter list.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[3].level, LogLevel::Exception);
    EXPECT_EQ(lines[3].text, "after");
    EXPECT_EQ(outer.Count("during", LogLevel::Warning), 1u);
    EXPECT_EQ(outer.Count("during", LogLevel::Info), 0u);

    outer.Clear();
    EXPECT_TRUE(outer.Lines().empty());
}

// Suites with worker threads carry "Threaded" in their name (the ThreadSanitizer pass runs them).
TEST(LogThreaded, LinesFromManyThreadsAreAllCaptured)
{
    LogCapture capture;
    constexpr int Threads = 8;
    constexpr int LinesPerThread = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([] {
            for (int i = 0; i < LinesPerThread; ++i) {
                Log::Info("worker line");
            }
        });
    }
    // Captures open and close on the main thread while the workers write.
    for (int i = 0; i < 200; ++i) {
        LogCapture shortLived;
        Log::Warning("main line");
    }
    // Counting has to wait for the joins: 8 threads with 500 lines each give 4000 only when the
    // last one is done.
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(capture.Count("worker line"), static_cast<size_t>(Threads * LinesPerThread));
    EXPECT_EQ(capture.Count("main line"), 200u);
}

TEST(Log, StandardErrorSinkPrefixesTheLevel)
{
    testing::internal::CaptureStderr();
    Log::Info("silent while the sink is off");
    Log::SetStandardErrorSink(true);
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    Log::Exception("four");
    // The switch outlives the test, so it is turned off here; the line after it shows that it
    // takes effect at once.
    Log::SetStandardErrorSink(false);
    Log::Info("silent again");
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "[INFO] one\n[WARNING] two\n[ERROR] three\n[EXCEPTION] four\n");
}
