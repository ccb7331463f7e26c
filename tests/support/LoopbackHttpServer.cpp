/*
 * Serves scripted HTTP answers over real loopback sockets. The constructor opens a listener and
 * starts the accept thread, which gives each connection a thread of its own that reads one
 * request, records it, looks up the script and answers. One mutex guards the script, the records
 * and the counters shared by these threads and the test. A pipe stops everything: each wait for a
 * connection, a request or a delay also polls its read end, so the destructor can end them all
 * with one byte.
 */
#include "tests/support/LoopbackHttpServer.h"

#include "platform/engine/TextCompare.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace TestSupport {

namespace {

// How long the server waits for a request's header lines before it gives up on a connection.
constexpr auto kReadLimit = std::chrono::seconds(5);

void CloseQuietly(int descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
}

// The carriage return is stripped at the end only, along with blanks.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Parses "GET /path HTTP/1.1" and the header lines of a request head.
ReceivedRequest ParseHead(std::string_view head)
{
    // Expects the head without its closing blank line, so the last header line has no line break
    // after it. A first line without a space becomes the method and leaves the path empty.
    ReceivedRequest request;
    size_t lineEnd = head.find("\r\n");
    std::string_view first = head.substr(0, lineEnd);
    size_t space = first.find(' ');
    request.method = std::string(first.substr(0, space));
    if (space != std::string_view::npos) {
        std::string_view rest = first.substr(space + 1);
        request.path = std::string(rest.substr(0, rest.find(' ')));
    }
    // Each turn takes the line after the last break found and ends when no further break exists.
    // "Host: a" has its colon at 4 and gives "Host" and "a"; a line without a colon is skipped.
    while (lineEnd != std::string_view::npos) {
        size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        std::string_view line = head.substr(start, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - start);
        size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        request.headers.emplace_back(std::string(Trimmed(line.substr(0, colon))), std::string(Trimmed(line.substr(colon + 1))));
    }
    return request;
}

} // namespace

// With repeated headers the first one wins.
std::optional<std::string> ReceivedRequest::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers) {
        if (Engine::EqualsIgnoringCase(key, name))
            return value;
    }
    return std::nullopt;
}

LoopbackHttpServer::LoopbackHttpServer()
{
    // Any failure in the constructor returns before _listener is set and before the thread starts,
    // so IsRunning stays false and the destructor has nothing to join.
    if (::pipe2(_wakePipe, O_CLOEXEC) != 0)
        return;
    int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then writes the chosen one back into
    // address.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(listener, 16) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        CloseQuietly(listener);
        return;
    }
    // Set before the thread starts, because AcceptLoop reads it without the lock.
    _listener = listener;
    _port = ntohs(address.sin_port);
    _acceptThread = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    // The byte is never read, so the pipe stays readable and wakes every thread that polls it, now
    // or later.
    if (_wakePipe[1] >= 0) {
        char byte = 0;
        [[maybe_unused]] auto written = ::write(_wakePipe[1], &byte, 1);
    }
    // The lock is not held while joining, since the threads may need it to finish. The accept
    // thread goes first because it is the one that adds to _connections.
    if (_acceptThread.joinable())
        _acceptThread.join();
    // No new connection threads after the accept loop ended.
    for (std::thread& connection : _connections)
        connection.join();
    // Closed only after the joins, as the threads poll these descriptors until they end.
    CloseQuietly(_listener);
    CloseQuietly(_wakePipe[0]);
    CloseQuietly(_wakePipe[1]);
}

std::string LoopbackHttpServer::Url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

void LoopbackHttpServer::Respond(std::string path, ScriptedResponse response)
{
    std::lock_guard lock(_mutex);
    // A second answer for the same path replaces the first. Serve looks paths up without their
    // query, so a key containing "?" never matches.
    _script[std::move(path)] = std::move(response);
}

std::vector<ReceivedRequest> LoopbackHttpServer::Requests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

size_t LoopbackHttpServer::RequestCount(std::string_view path) const
{
    std::lock_guard lock(_mutex);
    size_t count = 0;
    // Compares the recorded path, query included: a request for "/a?x=1" does not count for "/a".
    for (const ReceivedRequest& request : _requests)
        count += request.path == path ? 1 : 0;
    return count;
}

size_t LoopbackHttpServer::ClosedByClientCount() const
{
    std::lock_guard lock(_mutex);
    return _closedByClient;
}

bool LoopbackHttpServer::WaitForClosedByClient(size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(_mutex);
    // Returns false if the limit passes first. The condition is tested before waiting, so closes
    // that already happened count.
    return _changed.wait_for(lock, limit, [&] { return _closedByClient >= count; });
}

// Called from Pause only, so a client that leaves during the request or during a plain send is not
// counted.
void LoopbackHttpServer::NoteClosedByClient()
{
    {
        std::lock_guard lock(_mutex);
        ++_closedByClient;
    }
    _changed.notify_all();
}

void LoopbackHttpServer::AcceptLoop()
{
    while (true) {
        pollfd waits[2] = { { _listener, POLLIN, 0 }, { _wakePipe[0], POLLIN, 0 } };
        // After an interrupted poll both revents are still 0, so the loop falls through to the
        // next turn.
        if (::poll(waits, 2, -1) < 0 && errno != EINTR)
            return;
        // Tested before the listener, so that no new connection is taken once the server is
        // stopping.
        if (waits[1].revents != 0)
            return; // stopping
        if ((waits[0].revents & POLLIN) == 0)
            continue;
        int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        std::lock_guard lock(_mutex);
        _connections.emplace_back([this, connection] { Serve(connection); });
    }
}

bool LoopbackHttpServer::SendAll(int connection, std::string_view bytes)
{
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE that would end the test process.
        ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

bool LoopbackHttpServer::Pause(int connection, std::chrono::milliseconds duration)
{
    // A fixed end time keeps interruptions and stray bytes from lengthening the pause.
    auto until = std::chrono::steady_clock::now() + duration;
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return true;
        pollfd waits[2] = { { connection, POLLIN, 0 }, { _wakePipe[0], POLLIN, 0 } };
        int ready = ::poll(waits, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || waits[1].revents != 0)
            return false; // stopping
        if (waits[0].revents != 0) {
            char byte = 0;
            // Peeks without blocking: 0 means the client closed and a negative result is taken the
            // same way.
            if (::recv(connection, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0) {
                NoteClosedByClient();
                return false;
            }
            // More request bytes (none are expected): drop them and go on waiting.
            ::recv(connection, &byte, 1, MSG_DONTWAIT);
        }
    }
}

void LoopbackHttpServer::Serve(int connection)
{
    // Read the request head.
    std::string head;
    auto deadline = std::chrono::steady_clock::now() + kReadLimit;
    // Searches the whole head each time, because the blank line may be split between two reads.
    while (head.find("\r\n\r\n") == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waits[2] = { { connection, POLLIN, 0 }, { _wakePipe[0], POLLIN, 0 } };
        // Covers the time limit, a failed poll and a stopping server alike; the request is then
        // not recorded.
        if (left.count() <= 0 || ::poll(waits, 2, static_cast<int>(left.count())) <= 0 || waits[1].revents != 0) {
            CloseQuietly(connection);
            return;
        }
        char buffer[4096];
        ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
        if (got <= 0) {
            CloseQuietly(connection);
            return;
        }
        head.append(buffer, static_cast<size_t>(got));
    }
    ReceivedRequest request = ParseHead(head.substr(0, head.find("\r\n\r\n")));
    std::string path = request.path.substr(0, request.path.find('?'));
    ScriptedResponse response;
    {
        std::lock_guard lock(_mutex);
        // Recorded before the answer starts, so a test can see a request whose answer is stalled.
        _requests.push_back(request);
        auto it = _script.find(path);
        if (it != _script.end()) {
            // Copied under the lock, so that a slow answer neither holds up other threads nor
            // changes when the path is scripted anew.
            response = it->second;
        } else {
            response.status = 404;
            response.reason = "Not Found";
            response.body = "not found";
        }
    }

    if (response.kind == ScriptedResponse::Kind::Stall) {
        // The 100 ms only sets the length of one turn; the loop ends when the client closes or the
        // server stops.
        while (Pause(connection, std::chrono::milliseconds(100))) { }
        CloseQuietly(connection);
        return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n";
    out += "Content-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    out += "\r\n";
    switch (response.kind) {
    case ScriptedResponse::Kind::Complete:
        SendAll(connection, out + response.body);
        break;
    case ScriptedResponse::Kind::Truncated:
        // substr stops at the end of the body, so a sentBytes beyond it sends the whole body.
        SendAll(connection, out + response.body.substr(0, response.sentBytes));
        break;
    case ScriptedResponse::Kind::Trickle: {
        if (!SendAll(connection, out))
            break;
        std::string_view body = response.body;
        // A chunk of 0 would never shrink the body and the loop would not end.
        size_t chunk = response.chunkBytes > 0 ? response.chunkBytes : 1;
        while (!body.empty()) {
            // The delay comes before every chunk, the first included: 40 bytes in chunks of 16 go
            // out as 16, 16 and 8 after three delays.
            if (!Pause(connection, response.chunkDelay) || !SendAll(connection, body.substr(0, chunk)))
                break;
            body.remove_prefix(std::min(chunk, body.size()));
        }
        break;
    }
    // Already answered above; listed so that the switch names every kind.
    case ScriptedResponse::Kind::Stall:
        break;
    }
    ::shutdown(connection, SHUT_WR);
    CloseQuietly(connection);
}

} // namespace TestSupport
