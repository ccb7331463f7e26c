// Web requests against a real HTTP server on the loopback address (no stand-in for libcurl).
// These tests use threads: the web worker and the server's threads.
#include "platform/engine/Engine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WebRequest.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;
using namespace std::chrono_literals;
using TestSupport::LoopbackHttpServer;
using TestSupport::ScriptedResponse;
namespace fs = std::filesystem;

namespace {

// Sends requests to a scripted loopback server, or to local files, and checks what the caller sees
// once engine frames have run. A transfer goes on in real time on a worker thread, but its results
// reach the request object only during a frame, so the tests mix ticks with short sleeps. Scripts
// have to be registered before the request is sent. Later tests cover the ways a request ends
// early, through its owner's death, an abort or an engine reset, and which local paths may be
// read.
class Owner final : public Component { };

// The test framework builds a new fixture object for each test, so the scripts and counters of the
// server start fresh every time.
class WebRequestThreadedTest : public EngineTest {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on without a server.
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_TRUE(server.IsRunning()) << "cannot open a loopback socket";
    }

    // Frames until the request is done, with a little real time between them (the transfer runs
    // on real time); false when it is not done within the limit.
    bool TickUntilDone(const WebRequest& request, std::chrono::milliseconds limit = 3000ms)
    {
        auto until = std::chrono::steady_clock::now() + limit;
        while (!request.isDone()) {
            // The limit is checked before the tick, so a request that never finishes gives false
            // instead of hanging the test run.
            if (std::chrono::steady_clock::now() > until)
                return false;
            Tick();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Runs frames for a fixed real time whatever the requests do. It suits tests in which nothing
    // is expected to finish, or in which the worker needs time to act.
    void TickFor(std::chrono::milliseconds duration)
    {
        auto until = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < until) {
            Tick();
            std::this_thread::sleep_for(1ms);
        }
    }

    // The kind is left at its default, a complete answer; tests that want a truncated or trickled
    // one set the kind on the returned value.
    static ScriptedResponse Answer(int status, std::string reason, std::string body)
    {
        ScriptedResponse response;
        response.status = status;
        response.reason = std::move(reason);
        response.body = std::move(body);
        return response;
    }

    // The request gets no status line and no body from this script, so it ends only through its
    // time limit, an abort, its owner's death or a reset.
    static ScriptedResponse Stall()
    {
        ScriptedResponse response;
        response.kind = ScriptedResponse::Kind::Stall;
        return response;
    }

    // Binary mode keeps the bytes as given. The stream is a temporary, so the file is flushed and
    // closed when the statement ends, before a request can read it.
    void WriteFile(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    LoopbackHttpServer server;
};

// ---- Answers of the server ---------------------------------------------------------------------

TEST_F(WebRequestThreadedTest, ScriptedAnswersGiveTheirResultCodeBodyAndError)
{
    ScriptedResponse ok = Answer(200, "OK", "hello body");
    ok.headers = { { "X-Answer", "forty-two" } };
    server.Respond("/ok", ok);
    server.Respond("/missing", Answer(404, "Not Found", "no such page"));
    server.Respond("/broken", Answer(500, "Internal Server Error", "oops"));
    // The answer promises 100 bytes but the connection ends after 40, which is where the expected
    // "60 bytes remaining" comes from.
    ScriptedResponse truncated = Answer(200, "OK", std::string(100, 'x'));
    truncated.kind = ScriptedResponse::Kind::Truncated;
    truncated.sentBytes = 40;
    server.Respond("/truncated", truncated);

    struct Case {
        const char* path;
        WebRequestResult result;
        long code;
        const char* body;
        const char* error; // a fragment; empty: no error
    };
    // A path without a script is answered with 404. The null body of the truncated case means that
    // the body is not checked here.
    const Case cases[] = {
        { "/ok", WebRequestResult::Success, 200, "hello body", "" },
        { "/missing", WebRequestResult::ProtocolError, 404, "no such page", "HTTP/1.1 404 Not Found" },
        { "/broken", WebRequestResult::ProtocolError, 500, "oops", "HTTP/1.1 500 Internal Server Error" },
        { "/unscripted", WebRequestResult::ProtocolError, 404, "not found", "HTTP/1.1 404 Not Found" },
        { "/truncated", WebRequestResult::ConnectionError, 200, nullptr, "60 bytes remaining" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(server.Url(c.path))->Send();
        ASSERT_TRUE(TickUntilDone(*request));
        EXPECT_EQ(request->result(), c.result) << WebRequestResultName(request->result()) << " " << request->error();
        EXPECT_EQ(request->responseCode(), c.code);
        if (c.body) {
            EXPECT_EQ(request->text(), c.body);
        }
        // An empty fragment means that the error text itself must be empty; otherwise it only has
        // to contain the fragment, since the rest of the wording may differ.
        if (*c.error) {
            EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
        } else {
            EXPECT_EQ(request->error(), "");
        }
        // The two flags split the failures: no complete answer against a complete answer with an
        // error status. On success both are false.
        EXPECT_EQ(request->isNetworkError(), c.result == WebRequestResult::ConnectionError);
        EXPECT_EQ(request->isHttpError(), c.result == WebRequestResult::ProtocolError);
    }
}

TEST_F(WebRequestThreadedTest, ASuccessCarriesHeadersBytesAndFullProgress)
{
    ScriptedResponse ok = Answer(200, "OK", "0123456789");
    ok.headers = { { "X-Answer", "forty-two" } };
    server.Respond("/ok", ok);
    auto request = WebRequest::Get(server.Url("/ok"))->Send();
    ASSERT_TRUE(TickUntilDone(*request));

    // Header names are looked up without regard to case. An absent header gives no value, which
    // differs from an empty one.
    EXPECT_EQ(request->GetResponseHeader("x-answer"), "forty-two");
    EXPECT_EQ(request->GetResponseHeader("Content-Length"), "10");
    EXPECT_EQ(request->GetResponseHeader("X-Absent"), std::nullopt);
    EXPECT_EQ(request->downloadedBytes(), 10u);
    EXPECT_EQ(request->totalBytes(), 10);
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    ASSERT_EQ(request->data().size(), 10u);
    EXPECT_EQ(request->data()[9], '9');
}

TEST_F(WebRequestThreadedTest, ATruncatedBodyIsAnErrorWithThePartReceived)
{
    ScriptedResponse truncated = Answer(200, "OK", std::string(100, 'x'));
    truncated.kind = ScriptedResponse::Kind::Truncated;
    truncated.sentBytes = 40;
    server.Respond("/truncated", truncated);
    auto request = WebRequest::Get(server.Url("/truncated"))->Send();
    ASSERT_TRUE(TickUntilDone(*request));

    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    // The part received still counts: 40 of the 100 announced bytes leave the progress at 0.4
    // instead of dropping it to 0 or filling it up.
    EXPECT_EQ(request->downloadedBytes(), 40u);
    EXPECT_EQ(request->totalBytes(), 100);
    EXPECT_FLOAT_EQ(request->progress(), 0.4f);
}

TEST_F(WebRequestThreadedTest, AStalledServerRunsIntoTheTimeLimit)
{
    server.Respond("/stall", Stall());
    auto request = WebRequest::Get(server.Url("/stall"));
    // The time limit has to be set before sending; a request that is already on its way refuses
    // it.
    request->SetTimeout(0.2f);
    request->Send();
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(TickUntilDone(*request));

    // The clock is read after the request was sent, so the lower bound stays somewhat below the
    // limit of 200 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 150ms);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
    // No status line ever arrived, so the code stays 0.
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(WebRequestThreadedTest, ProgressRisesOverFramesWhileTheBodyTrickles)
{
    // Ten chunks of 100 bytes, 15 ms apart, spread the body over roughly 150 ms, and so over many
    // frames.
    ScriptedResponse trickle = Answer(200, "OK", std::string(1000, 't'));
    trickle.kind = ScriptedResponse::Kind::Trickle;
    trickle.chunkBytes = 100;
    trickle.chunkDelay = 15ms;
    server.Respond("/trickle", trickle);
    auto request = WebRequest::Get(server.Url("/trickle"))->Send();

    std::vector<float> seen;
    auto until = std::chrono::steady_clock::now() + 3000ms;
    while (!request->isDone() && std::chrono::steady_clock::now() < until) {
        Tick();
        // Only changed values are recorded, so the check below can ask for a strict rise from one
        // entry to the next.
        if (seen.empty() || seen.back() != request->progress())
            seen.push_back(request->progress());
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    int between = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        if (i > 0) {
            EXPECT_GT(seen[i], seen[i - 1]);
        }
        // The chunks allow up to nine values strictly between 0 and 1. Asking for three leaves
        // room for a slow machine on which several chunks arrive within one frame.
        between += seen[i] > 0.0f && seen[i] < 1.0f ? 1 : 0;
    }
    EXPECT_GE(between, 3) << "progress seen between 0 and 1 in fewer than three steps";
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
}

TEST_F(WebRequestThreadedTest, ARequestHeaderReachesTheServer)
{
    const std::string agent = "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";
    server.Respond("/page", Answer(200, "OK", "page"));
    auto request = WebRequest::Get(server.Url("/page"));
    request->SetRequestHeader("User-Agent", agent);
    // The line break in the value would start a second header on the wire. The whole header is
    // dropped and logged when it is set, before anything is sent.
    request->SetRequestHeader("X-Bad", "one\r\nInjected: two");
    EXPECT_TRUE(log.Contains("invalid header name or value"));
    request->Send();
    ASSERT_TRUE(TickUntilDone(*request));

    auto requests = server.Requests();
    // This must stop the test on failure, since the lines below read the first entry.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].Header("User-Agent"), agent);
    // Neither the bad header nor the one hidden in its value may reach the server.
    EXPECT_EQ(requests[0].Header("X-Bad"), std::nullopt);
    EXPECT_EQ(requests[0].Header("Injected"), std::nullopt);
}

// ---- When and where results appear ---------------------------------------------------------------

TEST_F(WebRequestThreadedTest, ResultsAppearOnlyInTheAnimatorPhaseOfAFrame)
{
    server.Respond("/ok", Answer(200, "OK", "body"));
    auto request = WebRequest::Get(server.Url("/ok"))->Send();
    FramePhase phase = FramePhase::Idle;
    int calls = 0;
    // The callback notes the phase it runs in and already finds the body in place. It writes to
    // locals by reference, so these must live as long as the callback can run.
    request->OnCompleted([&](WebRequest& done) {
        phase = CurrentPhase();
        ++calls;
        EXPECT_EQ(done.text(), "body");
    });
    // The worker has long finished, but nothing shows until a frame runs.
    std::this_thread::sleep_for(200ms);
    // Only real time has passed and no frame, so even a finished transfer still looks unfinished
    // and empty.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->text(), "");
    ASSERT_TRUE(TickUntilDone(*request));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(phase, FramePhase::Animators);
    // One more frame shows that the callback is not repeated.
    Tick();
    EXPECT_EQ(calls, 1);

    // A callback added once the request is done runs at once.
    request->OnCompleted([&](WebRequest&) { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(WebRequestThreadedTest, ACallbackThatThrowsIsLoggedAndTheNextOneRuns)
{
    server.Respond("/ok", Answer(200, "OK", "body"));
    auto request = WebRequest::Get(server.Url("/ok"))->Send();
    bool second = false;
    // Callbacks run in the order they were added. The exception is caught by the engine and logged
    // with its type and text, so it reaches neither the frame loop nor the next callback.
    request->OnCompleted([](WebRequest&) { throw std::runtime_error("bad handler"); });
    request->OnCompleted([&](WebRequest&) { second = true; });
    ASSERT_TRUE(TickUntilDone(*request));
    EXPECT_TRUE(second);
    EXPECT_EQ(log.Count("WebRequest: a completion callback threw: runtime_error: bad handler", LogLevel::Exception), 1u);
}

TEST_F(WebRequestThreadedTest, ARoutineWaitsForTheRequest)
{
    server.Respond("/ok", Answer(200, "OK", "body"));
    auto request = WebRequest::Get(server.Url("/ok"))->Send();
    std::string seen;
    // The request and the target string are passed as parameters, not captured. The lambda object
    // is gone at the end of this statement while the suspended coroutine lives on, so captures
    // would dangle; parameters are kept in the coroutine's frame. The string is still a reference
    // and must outlive the routine.
    RoutineScheduler::Start({}, [](std::shared_ptr<WebRequest> waited, std::string& out) -> Routine {
        co_yield waited;
        out = waited->text();
    }(request, seen));
    ASSERT_TRUE(TickUntilDone(*request));
    EXPECT_EQ(seen, ""); // resumes in the routine phase of the next frame
    Tick();
    EXPECT_EQ(seen, "body");
}

// ---- Owners, abort and reset ---------------------------------------------------------------------

TEST_F(WebRequestThreadedTest, ARequestWhoseOwnerDiedCompletesIntoNothing)
{
    server.Respond("/ok", Answer(200, "OK", "body"));
    server.Respond("/stall", Stall());
    struct Case {
        const char* path;
        // When true, the answer is already with the worker but no frame has delivered it when the
        // owner dies; when false, the transfer is still open.
        bool answeredBeforeTheOwnerDies;
    };
    const Case cases[] = { { "/ok", true }, { "/stall", false } };
    size_t closedBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SceneObject* object = SceneObject::Create("Downloader");
        Owner* owner = object->AddComponent<Owner>();
        // The id of the component ties the request to its owner's life.
        auto request = WebRequest::Get(server.Url(c.path), owner->GetObjectId())->Send();
        bool called = false;
        request->OnCompleted([&](WebRequest&) { called = true; });
        // The first case sleeps without ticking, because a frame would deliver the answer before
        // the owner is destroyed. The second ticks, as no answer can come.
        if (c.answeredBeforeTheOwnerDies)
            std::this_thread::sleep_for(200ms);
        else
            TickFor(100ms);
        // Destroying the scene object takes the component with it; the frames that follow let the
        // request notice.
        Destroy(object);
        TickFor(100ms);
        EXPECT_TRUE(request->isDone());
        EXPECT_TRUE(request->isAborted());
        EXPECT_FALSE(called);
        // A request that ended this way also ignores callbacks added later, while one that
        // finished normally calls them at once.
        request->OnCompleted([&](WebRequest&) { called = true; });
        EXPECT_FALSE(called);
        if (!c.answeredBeforeTheOwnerDies) { // the transfer itself was stopped
            EXPECT_TRUE(server.WaitForClosedByClient(closedBefore + 1, 2000ms));
        }
        // The server's count runs on through both cases, so it is read again here and the next
        // case waits for one more than this.
        closedBefore = server.ClosedByClientCount();
    }
}

TEST_F(WebRequestThreadedTest, AbortStopsARunningRequestAndNoCallbackRunsLater)
{
    server.Respond("/stall", Stall());
    auto request = WebRequest::Get(server.Url("/stall"))->Send();
    bool called = false;
    request->OnCompleted([&](WebRequest&) { called = true; });
    TickFor(100ms);
    // The request must have reached the server first, otherwise the abort would not be tested on a
    // running transfer.
    ASSERT_EQ(server.RequestCount("/stall"), 1u);

    // The abort shows on the request at once, without a frame; the checks that follow rely on
    // this.
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_TRUE(server.WaitForClosedByClient(1, 2000ms));
    // After the reset below, the test holds no strong reference. If the weak one has expired after
    // some frames, the web layer has let go of the request too.
    std::weak_ptr<WebRequest> weak = request;
    request.reset();
    TickFor(50ms);
    EXPECT_FALSE(called);
    EXPECT_TRUE(weak.expired()) << "the web layer keeps an aborted request";
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
}

TEST_F(WebRequestThreadedTest, EngineResetAbortsRunningRequestsAndTheLayerWorksAfterwards)
{
    server.Respond("/stall", Stall());
    server.Respond("/ok", Answer(200, "OK", "again"));
    auto stalled = WebRequest::Get(server.Url("/stall"))->Send();
    bool called = false;
    stalled->OnCompleted([&](WebRequest&) { called = true; });
    TickFor(50ms);
    // Seeing one running request before the reset gives the zero after it a meaning.
    EXPECT_EQ(WebRequest::RunningCount(), 1u);

    Engine::Reset();
    // The test still holds the request, so it can be asked about its state after the engine has
    // been reset.
    EXPECT_TRUE(stalled->isAborted());
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
    EXPECT_TRUE(server.WaitForClosedByClient(1, 2000ms));

    // The server is not part of the engine, so its scripts survive the reset and the new request
    // finds its answer.
    auto next = WebRequest::Get(server.Url("/ok"))->Send();
    ASSERT_TRUE(TickUntilDone(*next));
    EXPECT_EQ(next->text(), "again");
    EXPECT_FALSE(called);
}

TEST_F(WebRequestThreadedTest, AFrameWhileARequestRunsAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    server.Respond("/stall", Stall());
    auto request = WebRequest::Get(server.Url("/stall"))->Send();
    // These frames let the request start up, so that allocations made on the way are not counted.
    TickFor(50ms);
    TestSupport::AllocationCounter::Start();
    for (int i = 0; i < 10; ++i)
        Tick();
    // The stalled server sends nothing during the ten frames, so this measures just the cost of
    // waiting. The abort comes after the count has stopped and cannot add to it.
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    request->Abort();
}

// ---- Local files ---------------------------------------------------------------------------------

TEST_F(WebRequestThreadedTest, LocalFilesAreReadOnlyUnderTheResourceAndPersistentFolders)
{
    fs::path resources = TempDir() / "resources";
    fs::path persistent = Application::PersistentDataPath();
    Resources::SetRoot(resources.string());
    WriteFile(resources / "texts" / "table.json", "resource text");
    WriteFile(persistent / "saved.txt", "persistent text");
    WriteFile(TempDir() / "cache" / "cached.txt", "cached");
    WriteFile(TempDir() / "outside.txt", "secret");
    // The link lies in an allowed folder but leads out of it, so a check of the path's text alone
    // would let the file through.
    fs::create_directory_symlink(TempDir(), persistent / "link");

    struct Case {
        std::string url;
        const char* text; // null: refused or failed
        const char* error;
    };
    const std::string p = persistent.string();
    // Percent escapes are decoded before the path is judged: "%65" is the letter e and finds
    // saved.txt, while "%2E%2E" is ".." and is refused like the plain form. In a file address,
    // localhost counts as this machine and another host name does not.
    const Case cases[] = {
        { (resources / "texts" / "table.json").string(), "resource text", "" },
        { "file://" + (resources / "texts" / "table.json").string(), "resource text", "" },
        { "file://localhost" + p + "/saved.txt", "persistent text", "" },
        { "file://" + p + "/sav%65d.txt", "persistent text", "" },
        { p + "/saved.txt", "persistent text", "" },
        { p + "/absent.txt", nullptr, "Cannot read file" },
        { (TempDir() / "outside.txt").string(), nullptr, "Request refused: file outside" },
        { (TempDir() / "cache" / "cached.txt").string(), nullptr, "Request refused: file outside" },
        { p + "/../outside.txt", nullptr, "Request refused: file path with a \"..\" segment" },
        { "file://" + p + "/%2E%2E/outside.txt", nullptr, "Request refused: file path with a \"..\" segment" },
        { p + "/link/outside.txt", nullptr, "Request refused: file outside" },
        { "file://elsewhere" + p + "/saved.txt", nullptr, "Request refused: file address on another host" },
        { "ftp://127.0.0.1/saved.txt", nullptr, "Request refused: unsupported scheme" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url)->Send();
        bool called = false;
        request->OnCompleted([&](WebRequest&) { called = true; });
        EXPECT_FALSE(request->isDone()); // completes in a frame, as any request
        ASSERT_TRUE(TickUntilDone(*request));
        EXPECT_TRUE(called);
        if (c.text) {
            EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
            EXPECT_EQ(request->text(), c.text);
            EXPECT_FLOAT_EQ(request->progress(), 1.0f);
        } else {
            // Refused and unreadable files end in the same result, so only the error text tells
            // them apart.
            EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
            EXPECT_EQ(request->text(), "");
            EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
        }
    }
    // Eight cases fail, but the absent file lies in an allowed folder and is a failed read, not a
    // refusal, which leaves seven warnings.
    EXPECT_EQ(log.Count("WebRequest: refused", LogLevel::Warning), 7u);
}

TEST_F(WebRequestThreadedTest, ALargeLocalFileArrivesWhole)
{
    // The pattern goes 0, 31, 62 and so on and repeats every 251 bytes. That length does not line
    // up with blocks of a power of two, so a lost or swapped block would change the content. It
    // also contains zero bytes, at which the text must not be cut off.
    std::string content(300 * 1024, '\0');
    for (size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i * 31 % 251);
    fs::path file = fs::path(Application::PersistentDataPath()) / "bundle.bin";
    WriteFile(file, content);
    auto request = WebRequest::Get(file.string())->Send();
    ASSERT_TRUE(TickUntilDone(*request));
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->totalBytes(), static_cast<std::int64_t>(content.size()));
    // Comparing inside a true or false check keeps a failure from printing 300 KB of binary data.
    EXPECT_TRUE(request->text() == content);
}

} // namespace
