// Tagged logging from worker threads: workers log while the main thread switches the channel
// modes, and several threads ask for the settings record at once. Run under ThreadSanitizer by
// the CI's threaded pass.
#include "core/logging/QEVDebugExtensions.h"
#include "core/logging/QEVDebugHiddenMenu.h"
#include "core/services/QEVSettings.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using QEV::Utility::QEVDebug;
using QEV::Utility::QEVDebugExtensions;

struct Worker { };

class QEVDebugExtensionsThreadedTest : public EngineTest { };

TEST_F(QEVDebugExtensionsThreadedTest, WorkersLogWhileTheMainThreadSwitchesChannelModes)
{
    constexpr int kWorkers = 4;
    constexpr int kLinesPerWorker = 300;
    constexpr QEVDebug kChannels[] { QEVDebug::Game, QEVDebug::ADS, QEVDebug::Audio, QEVDebug::SceneLoader };
    QEV::QEVSettings::Init(); // as RegisterCore does at start-up
    std::atomic<int> running { kWorkers };
    std::latch start(kWorkers + 1);

    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            start.arrive_and_wait();
            for (int i = 0; i < kLinesPerWorker; ++i) {
                QEVDebug channel = kChannels[(w + i) % std::size(kChannels)];
                QEVDebugExtensions::Log(channel, "worker info");
                QEVDebugExtensions::Log(channel, Worker {}, " worker info");
                QEVDebugExtensions::Warning(channel, "worker warning");
                if (i % 50 == 0) {
                    QEVDebugExtensions::Error(channel, "worker error");
                    QEVDebugExtensions::Exception(channel, "worker exception", std::runtime_error("failed"));
                    try {
                        throw std::runtime_error("failed");
                    } catch (...) {
                        QEVDebugExtensions::LogCurrentException(channel, "worker caught");
                    }
                }
            }
            running.fetch_sub(1);
        });
    }
    start.arrive_and_wait();
    for (int round = 0; running.load() > 0; ++round) {
        QEVDebug channel = kChannels[round % std::size(kChannels)];
        switch (round % 4) {
        case 0:
            QEVDebugExtensions::SetEnabled(channel, true);
            break;
        case 1:
            QEVDebugExtensions::SetEnabled(channel, false);
            break;
        case 2:
            QEV::Utility::QEVDebugHiddenMenu::SetAllChannels(round % 8 == 2);
            break;
        default:
            QEVDebugExtensions::ResetModes();
            break;
        }
    }
    for (std::thread& worker : workers)
        worker.join();

    // Warnings, errors and exceptions pass whatever the modes were; information lines may not.
    constexpr size_t kLines = kWorkers * kLinesPerWorker;
    constexpr size_t kRare = kWorkers * ((kLinesPerWorker + 49) / 50);
    EXPECT_EQ(log.Count("worker warning", Engine::LogLevel::Warning), kLines);
    EXPECT_EQ(log.Count("worker error", Engine::LogLevel::Error), kRare);
    EXPECT_EQ(log.Count("worker exception runtime_error - failed", Engine::LogLevel::Exception), kRare);
    EXPECT_EQ(log.Count("worker caught: runtime_error: failed", Engine::LogLevel::Exception), kRare);
    EXPECT_LE(log.Count("worker info", Engine::LogLevel::Info), 2 * kLines);
    for (const Engine::LogLine& line : log.Lines())
        EXPECT_EQ(line.text.rfind("QEV ", 0), 0u) << line.text;
}

// Threads that ask for the record before it is loaded: one loads it, the others wait and read
// the same record; the unknown field is reported once.
TEST_F(QEVDebugExtensionsThreadedTest, ThreadsAskingForTheSettingsAtOnceLoadThemOnce)
{
    constexpr int kThreads = 8;
    const std::filesystem::path resources = TempDir() / "resources";
    std::filesystem::create_directories(resources);
    std::ofstream(resources / "ProjectSettings.json") << R"({ "audio_controller_debug": true, "unknown_field": 1 })";
    Engine::Resources::SetRoot(resources.string());

    for (int attempt = 0; attempt < 20; ++attempt) {
        SCOPED_TRACE(attempt);
        QEV::QEVSettings::ResetForTests();
        log.Clear();
        std::latch start(kThreads);
        std::atomic<int> seen { 0 };
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&] {
                start.arrive_and_wait();
                // Both ways in: the record itself, and a channel default that reads it.
                if (QEV::QEVSettings::settings().audio_controller_debug && QEVDebugExtensions::IsEnabled(QEVDebug::Audio))
                    seen.fetch_add(1);
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(seen.load(), kThreads);
        EXPECT_EQ(log.Count("unknown field \"unknown_field\"", Engine::LogLevel::Warning), 1u);
    }
}

} // namespace
