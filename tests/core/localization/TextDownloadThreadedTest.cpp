// Downloaded text tables against a server on the loopback address: the cache of a good table,
// its reuse without a request, and the bad answers (error status, truncated, damaged, empty)
// that fall back and never reach the cache. The remote route runs for a plain HTTP address here
// (LoadRemote); the loader takes it for HTTPS identifiers.
#include "tests/core/localization/LocalizationTestSupport.h"

#include "core/localization/LoadableLangText.h"
#include "core/localization/LocalizationStorage.h"
#include "core/services/CoroutineHandler.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace LocalizationTest;
using namespace QEV;
using namespace QEV::Localization;
using TestSupport::ScriptedResponse;
using L = Languages;

namespace {

// Runs text downloads against a scripted server in the same process and checks what reaches the
// callback, the cache folder and the manager. The three helpers build a complete, a cut-off and a
// slow answer; a test registers one for a path and starts a load as a coroutine. The load advances
// only while the test ticks the engine, so each wait loop both ticks and sleeps. The cache file's
// name carries the application version, which ties a cached table to the version that fetched it.
// Request counts on the server show whether an answer came from the cache or the network.
ScriptedResponse Answer(std::string body, int status = 200, std::string reason = "OK")
{
    ScriptedResponse response;
    response.status = status;
    response.reason = std::move(reason);
    response.body = std::move(body);
    return response;
}

// The body is kept whole and only the number of bytes to send is lowered, so the answer differs
// from a good one in nothing but its early end.
ScriptedResponse Truncated(std::string body, size_t sentBytes)
{
    ScriptedResponse response = Answer(std::move(body));
    response.kind = ScriptedResponse::Kind::Truncated;
    response.sentBytes = sentBytes;
    return response;
}

// Eight bytes every 20 ms. The Russian table used below is 47 bytes in UTF-8, so it takes six
// chunks and roughly a tenth of a second: long enough for another language to be loaded meanwhile,
// and far below the five-second limit of the wait loop.
ScriptedResponse Trickle(std::string body)
{
    ScriptedResponse response = Answer(std::move(body));
    response.kind = ScriptedResponse::Kind::Trickle;
    response.chunkBytes = 8;
    response.chunkDelay = std::chrono::milliseconds(20);
    return response;
}

class TextDownloadThreadedTest : public LocalizationFixture {
protected:
    void SetUp() override
    {
        LocalizationFixture::SetUp();
        SetAvailable({ L::English, L::Russian });
        Settings().locale_text_format = TextFormat::JsonSingleRoot;
        // A fatal failure in set-up keeps the test body from running, so a server that did not
        // start is reported here and not as a series of failed downloads.
        ASSERT_TRUE(server.IsRunning());
    }

    // The separate called flag tells a reported failure from a callback that never ran; both would
    // leave the other two fields at their initial values.
    struct Outcome {
        bool called { false };
        bool successfully { false };
        std::shared_ptr<LocalizationText> table;
    };

    // Runs the remote load of "/text/Text<lang>" to its end (and the frame after, for the cache).
    std::shared_ptr<LoadableLangText> Load(L::Language lang, Outcome& outcome,
        LoadableLangText::LoadResult onDone = nullptr)
    {
        // The default callback holds a reference to the caller's outcome, which must therefore
        // outlive the load. A caller that passes its own handler gets its outcome back untouched.
        if (!onDone) {
            onDone = [&outcome](std::shared_ptr<LocalizationText> table, bool ok, L::Language) {
                outcome = { true, ok, std::move(table) };
            };
        }
        auto loadable = std::make_shared<LoadableLangText>(Settings().localized_text_path, TextFormat::JsonSingleRoot,
            std::move(onDone), lang);
        // For Russian this asks for "/text/Textrussian"; the loader adds the ".json" of the format
        // itself, which is why the answers are registered under the longer path.
        loadable->SetIdentifier(server.Url("/text/Text" + LowerClipName(EnumNames::ToString(lang))));
        Engine::RoutineHandle handle = CoroutineHandler::Start(loadable->LoadRemote());
        // The limit turns a load that hangs into a failed expectation instead of a test run that
        // never ends.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (handle.IsRunning() && std::chrono::steady_clock::now() < until) {
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(handle.IsRunning());
        return loadable;
    }

    std::filesystem::path CacheFile(const std::string& name) const
    {
        // The version follows the name directly: "Textrussian" under version "2.0.0" is
        // "Textrussian2.0.0.t". The path is worked out anew on each call, so it follows a
        // SetVersion made during the test.
        return std::filesystem::path(Engine::Application::TemporaryCachePath()) / "CachedText" / (name + Engine::Application::Version() + ".t");
    }

    TestSupport::LoopbackHttpServer server;
};

TEST_F(TextDownloadThreadedTest, AGoodTableIsCachedAndReadAgainWithoutARequestForTheSameVersion)
{
    const std::string body = JsonTable("play", "Играть");
    server.Respond("/text/Textrussian.json", Answer(body));
    Outcome first;
    Load(L::Russian, first);
    ASSERT_TRUE(first.successfully);
    EXPECT_EQ(first.table->Item("play", ""), "Играть");
    EXPECT_EQ(server.RequestCount("/text/Textrussian.json"), 1u);
    ASSERT_TRUE(std::filesystem::exists(CacheFile("Textrussian")));
    std::ifstream cached(CacheFile("Textrussian"));
    // The cache holds the downloaded bytes as they came, not a table written out again.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(cached)), std::istreambuf_iterator<char>()), body);

    Outcome second;
    Load(L::Russian, second);
    EXPECT_TRUE(second.successfully);
    // Still one request after two loads, so the second table was read from the cache file.
    EXPECT_EQ(server.RequestCount("/text/Textrussian.json"), 1u);

    // A new application version asks the server again.
    Engine::Application::SetVersion("2.0.0");
    Outcome third;
    Load(L::Russian, third);
    EXPECT_TRUE(third.successfully);
    // The new version gives another file name, nothing is found under it, and the count rises to
    // two.
    EXPECT_EQ(server.RequestCount("/text/Textrussian.json"), 2u);
}

TEST_F(TextDownloadThreadedTest, BadAnswersFailAndLeaveNoTableInTheCache)
{
    const std::string good = JsonTable("play", "Play");
    struct Case {
        const char* name;
        ScriptedResponse response;
    };
    // The error status comes with a perfectly good body, so the status alone must be enough to
    // refuse it. The other rows have a normal status and fail through their body.
    const Case cases[] = {
        { "error status", Answer(good, 500, "Internal Server Error") },
        { "truncated body", Truncated(good, 10) },
        { "damaged body", Answer("<html>oops</html>") },
        { "table without records", Answer(R"({"data":[]})") },
        { "empty body", Answer("") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Respond("/text/Textrussian.json", c.response);
        Outcome outcome;
        Load(L::Russian, outcome);
        EXPECT_TRUE(outcome.called);
        EXPECT_FALSE(outcome.successfully);
        EXPECT_EQ(outcome.table, nullptr);
        // Checked after each row, as a bad table left here would be picked up by the next load
        // under the same version.
        EXPECT_FALSE(std::filesystem::exists(CacheFile("Textrussian")));
    }
    // No temporary file was left beside the cache either.
    EXPECT_TRUE(std::filesystem::is_empty(CacheFile("x").parent_path()));
}

TEST_F(TextDownloadThreadedTest, AFailedDownloadFallsBackToTheMainLanguage)
{
    WriteResource("LanguageText/Textenglish.json", JsonTable("play", "Play"));
    WriteResource("LanguageText/Textrussian.json", JsonTable("play", "Играть"));
    // Makes Russian the language last asked for. Without this the failure reported below would
    // count as a late answer for another language and start no fall-back.
    LocalizationManager::InitLanguageText(L::Russian);
    ASSERT_EQ(LocalizationManager::loaded_text_lang(), L::Russian);

    // Russian's download (through the manager's own handler) answers an error.
    server.Respond("/text/Textrussian.json", Answer("", 404, "Not Found"));
    Outcome unused;
    // The manager's handler takes the place of the recording one, so the outcome says nothing here
    // and the checks read the log and the manager.
    Load(L::Russian, unused, &LocalizationManager::ResultLoadTextHandler);
    EXPECT_TRUE(log.Contains("Text file for Russian not found !"));
    EXPECT_TRUE(log.Contains("HTTP/1.1 404 Not Found"));
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), L::English);
    EXPECT_EQ(LocalizationManager::GetString("play"), "Play");
}

TEST_F(TextDownloadThreadedTest, ADamagedCacheFileIsDeletedAndTheTableDownloadedAgain)
{
    // The output stream does not create missing folders, and no load has run yet that could have
    // made this one.
    std::filesystem::create_directories(CacheFile("Textrussian").parent_path());
    std::ofstream(CacheFile("Textrussian")) << R"({"data":[{"key":"pl)";
    server.Respond("/text/Textrussian.json", Answer(JsonTable("play", "Играть")));
    Outcome outcome;
    Load(L::Russian, outcome);
    EXPECT_TRUE(outcome.successfully);
    // One request shows that the damaged file was tried and given up; had it been accepted, the
    // count would be zero.
    EXPECT_EQ(server.RequestCount("/text/Textrussian.json"), 1u);
    std::ifstream cached(CacheFile("Textrussian"));
    std::string content((std::istreambuf_iterator<char>(cached)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, JsonTable("play", "Играть"));
}

TEST_F(TextDownloadThreadedTest, ASlowEarlierDownloadDoesNotOverwriteANewerLanguage)
{
    WriteResource("LanguageText/Textenglish.json", JsonTable("play", "Play"));
    server.Respond("/text/Textrussian.json", Trickle(JsonTable("play", "Играть")));
    // Russian is asked for and its download starts; then the child picks English, which loads
    // from the resources at once; the Russian table arrives last.
    LocalizationManager::InitLanguageText(L::Russian);
    // Built by hand because Load would run the download to its end, and the switch to English has
    // to happen while it is still under way.
    auto russian = std::make_shared<LoadableLangText>(Settings().localized_text_path, TextFormat::JsonSingleRoot,
        &LocalizationManager::ResultLoadTextHandler, L::Russian);
    russian->SetIdentifier(server.Url("/text/Textrussian"));
    Engine::RoutineHandle handle = CoroutineHandler::Start(russian->LoadRemote());
    // Comes before the first tick of the loop, so the Russian load cannot have finished by now.
    LocalizationManager::InitLanguageText(L::English);
    ASSERT_EQ(LocalizationManager::GetString("play"), "Play");
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (handle.IsRunning() && std::chrono::steady_clock::now() < until) {
        Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Without this the checks below would also pass if the download had simply failed.
    ASSERT_NE(russian->result, nullptr); // it did arrive
    EXPECT_EQ(LocalizationManager::GetString("play"), "Play");
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), L::English);
}

} // namespace
