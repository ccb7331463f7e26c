#pragma once
// LoopbackHttpServer: a small HTTP/1.1 server on 127.0.0.1 for the tests of the web layer. It
// binds a free port when made, answers on its own threads (one per connection, so a stalled
// answer does not hold up the others), and stops and joins them when destroyed.
//
// Answers are scripted per path (the query is ignored); an unscripted path answers 404. Every
// answer closes its connection. The kinds:
//  - Complete: status line, headers (Content-Length added), the whole body;
//  - Truncated: Content-Length of the whole body, only `sentBytes` of it, then the close;
//  - Stall: reads the request and never answers (until the client gives up or the server stops);
//  - Trickle: the body in chunks of `chunkBytes`, `chunkDelay` apart.
// The server records each request it read (path, headers) and each connection the client closed
// before an answer was over.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

struct ScriptedResponse {
    enum class Kind { Complete, Truncated, Stall, Trickle };

    Kind kind { Kind::Complete };
    int status { 200 };
    std::string reason { "OK" };
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    size_t sentBytes { 0 };                               // Truncated
    size_t chunkBytes { 16 };                             // Trickle
    std::chrono::milliseconds chunkDelay { 20 };          // Trickle
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;

    // The value of a header (the name ignores case), or none.
    std::optional<std::string> Header(std::string_view name) const;
};

class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // False when the socket could not be opened (the tests then fail with a clear message).
    bool IsRunning() const { return _listener >= 0; }
    int Port() const { return _port; }
    // "http://127.0.0.1:<port>" + path (path starts with "/").
    std::string Url(std::string_view path) const;

    void Respond(std::string path, ScriptedResponse response);

    std::vector<ReceivedRequest> Requests() const;
    size_t RequestCount(std::string_view path) const;
    // Connections the client closed while the server was still answering (or stalling).
    size_t ClosedByClientCount() const;
    // Waits (real time) until the client has closed that many connections early.
    bool WaitForClosedByClient(size_t count, std::chrono::milliseconds limit) const;

private:
    void AcceptLoop();
    void Serve(int connection);
    bool SendAll(int connection, std::string_view bytes);
    // Sleeps up to `duration`; false when the server stops or the client closed meanwhile.
    bool Pause(int connection, std::chrono::milliseconds duration);
    void NoteClosedByClient();

    int _listener { -1 };
    int _port { 0 };
    int _wakePipe[2] { -1, -1 };
    std::thread _acceptThread;

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    bool _stopping { false };
    std::map<std::string, ScriptedResponse, std::less<>> _script;
    std::vector<ReceivedRequest> _requests;
    size_t _closedByClient { 0 };
    std::vector<std::thread> _connections;
};

} // namespace TestSupport
