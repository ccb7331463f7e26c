#pragma once
// WebRequest: one GET of a web address ("http", "https") or of a local file ("file" address or
// plain path) under the built-in resource folder or the persistent folder. Main thread only.
//
// Life of a request:
//  - Get() makes it; set request headers and a time limit, then Send(). The transfer runs on the
//    web worker thread (libcurl for the network); nothing of it is visible yet.
//  - Its results become visible on the main thread only, in frame phase 7 (the frame animators):
//    each frame the downloaded bytes and progress are brought up to date, and in the frame in
//    which the transfer has ended the request is done: result, response code and headers, body
//    and error text are set, isDone() turns true, and the completion callbacks run.
//  - A request made for an owner (a component or object id) whose owner has been destroyed (or
//    is being destroyed) is aborted at the next phase 7 and completes into nothing: no callback.
//  - Abort() (and Dispose()) stops a running request at once: it is done, with the error
//    "Request aborted", and no callback ever runs for it. The worker drops the transfer; nothing
//    touches the request afterwards. Engine::Reset aborts every running request.
//  - A running request is kept alive by the web layer until it is done, so a caller may keep
//    only its completion callback.
// Errors come back as values: a network error, a truncated body, an exceeded time limit, a
// refused certificate or a refused path give ConnectionError; an HTTP status of 400 or more gives
// ProtocolError (the body is kept). Neither counts as a success.
// HTTPS always verifies the peer's certificate and the host name; tests point the web layer at
// their own certificate authority with SetCertificateAuthorityFile.
// A routine waits for a request by handing it back (it is a CustomWait that keeps waiting until
// the request is done).
#include "platform/engine/ObjectId.h"
#include "platform/engine/Waits.h"
#include "platform/engine/WebRequestResult.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct WebTransfer;

class WebRequest final : public CustomWait, public std::enable_shared_from_this<WebRequest> {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using Callback = std::function<void(WebRequest&)>;

    // ---- Making and sending -------------------------------------------------------------------
    // A GET for the address or path. With an owner (a component or scene object id), the request
    // completes into nothing once the owner is gone.
    static std::shared_ptr<WebRequest> Get(std::string url, ObjectId owner = {});

    // Before Send. A name that is empty or holds ':', CR or LF, or a value with CR or LF, is
    // refused with a warning; setting a name again replaces its value (names ignore case).
    void SetRequestHeader(std::string name, std::string value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    // Real seconds for the whole transfer, connecting included; 0 (the default) is no limit.
    // A negative value is refused with a warning.
    void SetTimeout(float seconds);
    float timeout() const { return _timeoutSeconds; }

    // Starts the transfer and answers this request. A second Send, or a Send after Abort, is
    // refused with a warning. A refused address or path is logged as a warning and completes
    // with a ConnectionError in the next phase 7, as any other request.
    std::shared_ptr<WebRequest> Send();
    // Stops the request (see the header comment). Ignored once it is done.
    void Abort();
    // Abort, then frees the body and the headers; callbacks not yet run are dropped (also when
    // called from one of them).
    void Dispose();

    // Runs once when the request completes, in phase 7 (at once when it has completed already).
    // Never runs for an aborted request or one whose owner is gone. A callback that throws is
    // logged; the later ones still run.
    void OnCompleted(Callback callback);

    // ---- State --------------------------------------------------------------------------------
    const std::string& url() const { return _url; }
    ObjectId owner() const { return _owner; }
    bool isSent() const { return _sent; }
    bool isDone() const { return _isDone; }
    bool isAborted() const { return _aborted; }
    // Downloaded bytes over the total when the total is known (0 until then); 1 on success.
    float progress() const { return _progress; }
    std::uint64_t downloadedBytes() const { return _downloadedBytes; }
    // The size announced by the server ("Content-Length") or the file's size; -1 while unknown.
    std::int64_t totalBytes() const { return _totalBytes; }

    WebRequestResult result() const { return _result; }
    bool isNetworkError() const { return _result == WebRequestResult::ConnectionError; }
    bool isHttpError() const { return _result == WebRequestResult::ProtocolError; }
    // Empty unless the request failed: the network error, or the status line of an HTTP error
    // ("HTTP/1.1 404 Not Found"), or "Request aborted".
    const std::string& error() const { return _error; }
    // The HTTP status of the last response (0 without one, and for local files).
    long responseCode() const { return _responseCode; }
    // The value of a response header (the name ignores case), or none.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const Headers& responseHeaders() const { return _responseHeaders; }
    // The body as received (also for an HTTP error). Valid until Dispose or the request's end.
    std::span<const std::uint8_t> data() const;
    const std::string& text() const { return _body; }

    // ---- Waiting in a routine -------------------------------------------------------------------
    bool KeepWaiting() override { return !_isDone; }

    // ---- Settings of the web layer ----------------------------------------------------------
    // A file of trusted certificate authorities (PEM) used instead of the system's store by the
    // requests sent afterwards; empty (the default, also after Engine::Reset) is the system's.
    static void SetCertificateAuthorityFile(std::string path);
    static const std::string& CertificateAuthorityFile();
    // Requests sent and not yet done.
    static size_t RunningCount();

    // Called by the web layer's frame step (WebRequestPump) in phase 7: brings the visible state
    // up to date and answers whether the request is done.
    bool Update();

    // Only Get makes requests (they must live in a shared_ptr).
    class MakeKey {
        friend class WebRequest;
        MakeKey() = default;
    };
    WebRequest(MakeKey, std::string url, ObjectId owner);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

private:
    bool OwnerGone() const;
    void Cancel();
    void TakeResults();
    void RunCallbacks();

    std::string _url;
    ObjectId _owner {};
    Headers _requestHeaders;
    float _timeoutSeconds { 0.0f };
    std::shared_ptr<WebTransfer> _transfer;
    std::vector<Callback> _callbacks;

    bool _sent { false };
    bool _isDone { false };
    bool _aborted { false };
    bool _disposed { false };
    float _progress { 0.0f };
    std::uint64_t _downloadedBytes { 0 };
    std::int64_t _totalBytes { -1 };
    WebRequestResult _result { WebRequestResult::InProgress };
    std::string _error;
    long _responseCode { 0 };
    Headers _responseHeaders;
    std::string _body;
};

} // namespace Engine
