/*
 * Carries one GET from its settings to its callbacks, keeping what the worker shares in a separate
 * WebTransfer. Send resolves the address, fills the transfer, registers the request with the pump
 * and submits the transfer. Update then copies progress and, once it sees the finished flag, takes
 * the results and runs the callbacks. Atomics in the transfer carry progress, cancellation and
 * completion between the threads; its plain result fields may be read after finished alone.
 */
#include "platform/engine/WebRequest.h"

#include "platform/engine/Component.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextCompare.h"
#include "platform/engine/WebLocalPath.h"
#include "platform/engine/WebRequestPump.h"
#include "platform/engine/WebRequestWorker.h"
#include "platform/engine/WebTransfer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::string& CaFile()
{
    // Allocated once and never freed, so the string outlives the destruction of statics at process
    // exit.
    static auto* path = new std::string;
    return *path;
}

bool IsHeaderNameValid(std::string_view name)
{
    // A ':' would end the name early, and a CR or LF would start another header line.
    return !name.empty() && name.find_first_of(":\r\n") == std::string_view::npos;
}

// The pointer leads into the given list and lasts until that list changes. With repeated names the
// first one wins.
const std::string* FindHeader(const WebRequest::Headers& headers, std::string_view name)
{
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name))
            return &value;
    }
    return nullptr;
}

} // namespace

const char* WebRequestResultName(WebRequestResult result)
{
    switch (result) {
    case WebRequestResult::InProgress: return "InProgress";
    case WebRequestResult::Success: return "Success";
    case WebRequestResult::ConnectionError: return "ConnectionError";
    case WebRequestResult::ProtocolError: return "ProtocolError";
    }
    return "?";
}

// ---- Making and sending ---------------------------------------------------------------------

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, ObjectId owner)
{
    return std::make_shared<WebRequest>(MakeKey {}, std::move(url), owner);
}

WebRequest::WebRequest(MakeKey, std::string url, ObjectId owner)
    : _url(std::move(url))
    , _owner(owner)
{
}

WebRequest::~WebRequest()
{
    // Only reached once the web layer has let go, that is when the request is done or was never
    // sent; the flag makes sure the worker drops a transfer in any case. No Wake: the worker may
    // already be gone while the process ends.
    if (_transfer)
        _transfer->cancelled.store(true, std::memory_order_relaxed);
}

void WebRequest::SetRequestHeader(std::string name, std::string value)
{
    if (_sent) {
        Log::Warning("WebRequest::SetRequestHeader: the request to " + _url + " was sent already; header ignored.");
        return;
    }
    if (!IsHeaderNameValid(name) || value.find_first_of("\r\n") != std::string::npos) {
        Log::Warning("WebRequest::SetRequestHeader: invalid header name or value for " + _url + "; header ignored.");
        return;
    }
    for (auto& [key, existing] : _requestHeaders) {
        if (EqualsIgnoringCase(key, name)) {
            // The first spelling of the name stays: setting "accept" after "Accept" changes the
            // value alone.
            existing = std::move(value);
            return;
        }
    }
    _requestHeaders.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const
{
    const std::string* value = FindHeader(_requestHeaders, name);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

void WebRequest::SetTimeout(float seconds)
{
    if (_sent) {
        Log::Warning("WebRequest::SetTimeout: the request to " + _url + " was sent already; time limit ignored.");
        return;
    }
    // Written as a negated >= so that NaN is refused as well; isfinite catches infinity.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        Log::Warning("WebRequest::SetTimeout: a time limit must be 0 or more seconds; ignored.");
        return;
    }
    _timeoutSeconds = seconds;
}

std::shared_ptr<WebRequest> WebRequest::Send()
{
    if (_sent || _aborted) {
        Log::Warning("WebRequest::Send: the request to " + _url + " was sent or aborted already.");
        return shared_from_this();
    }
    // From here on, the header and time limit setters refuse changes, because the transfer gets
    // copies below.
    _sent = true;
    auto transfer = std::make_shared<WebTransfer>();
    WebTarget target = ResolveWebTarget(_url);
    switch (target.kind) {
    case WebTargetKind::Network:
        transfer->kind = WebTransfer::Kind::Http;
        break;
    case WebTargetKind::LocalFile:
        transfer->kind = WebTransfer::Kind::File;
        break;
    case WebTargetKind::Refused:
        // Completes like any other request, in the next phase 7.
        Log::Warning("WebRequest: refused " + _url + ": " + target.value);
        transfer->result = WebRequestResult::ConnectionError;
        transfer->error = "Request refused: " + target.value;
        // Marked finished before it is tracked, so it is never submitted and the next Update
        // collects the error.
        transfer->finished.store(true, std::memory_order_release);
        break;
    }
    // Moved after the switch, since the refusal branch still reads target.value.
    transfer->url = std::move(target.value);
    transfer->requestHeaders = _requestHeaders;
    // Rounded up so that a tiny limit does not turn into 0, which means no limit: 0.0004 seconds
    // is 0.4 ms and becomes 1.
    transfer->timeoutMilliseconds = static_cast<long>(std::ceil(static_cast<double>(_timeoutSeconds) * 1000.0));
    transfer->caFile = CaFile();
    // Kept here before the local pointer is moved into Submit; Update treats a request without a
    // transfer as not sent.
    _transfer = transfer;
    WebRequestPump::Track(shared_from_this());
    if (!transfer->finished.load(std::memory_order_relaxed))
        WebRequestWorker::Submit(std::move(transfer));
    return shared_from_this();
}

void WebRequest::Abort()
{
    // A completed request keeps its result, body and error.
    if (_isDone)
        return;
    Cancel();
    _aborted = true;
    _isDone = true;
    _result = WebRequestResult::ConnectionError;
    _error = "Request aborted";
    _callbacks.clear();
}

void WebRequest::Dispose()
{
    // Abort does nothing on a completed request, so _disposed is what stops the remaining
    // callbacks in RunCallbacks.
    Abort();
    _disposed = true;
    _body = {};
    _responseHeaders = {};
    _requestHeaders = {};
    _callbacks = {};
}

void WebRequest::Cancel()
{
    if (!_transfer)
        return;
    // Read before the transfer is let go; one that has finished needs no wake-up.
    bool submitted = !_transfer->finished.load(std::memory_order_acquire);
    // Set before Wake, so the woken worker has a flag to find. The reset drops this request's
    // reference alone.
    _transfer->cancelled.store(true, std::memory_order_relaxed);
    _transfer.reset();
    if (submitted)
        WebRequestWorker::Wake();
}

void WebRequest::OnCompleted(Callback callback)
{
    // An empty std::function would throw when called.
    if (!callback || _aborted || _disposed)
        return;
    // _isDone is already true while RunCallbacks works, so a callback added from inside another
    // runs at once, ahead of those still waiting.
    if (!_isDone) {
        _callbacks.push_back(std::move(callback));
        return;
    }
    if (OwnerGone())
        return;
    try {
        callback(*this);
    } catch (...) {
        LogCurrentException("WebRequest: a completion callback threw");
    }
}

// ---- State ----------------------------------------------------------------------------------

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const
{
    const std::string* value = FindHeader(_responseHeaders, name);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

std::span<const std::uint8_t> WebRequest::data() const
{
    // A view into _body without a copy, so it dangles once the body is freed.
    return { reinterpret_cast<const std::uint8_t*>(_body.data()), _body.size() };
}

bool WebRequest::OwnerGone() const
{
    if (_owner.IsNull())
        return false;
    EngineObject* owner = ObjectRegistry::Resolve(_owner);
    // An id that no longer resolves means the owner has already been destroyed.
    if (!owner || owner->IsDestroyRequested())
        return true;
    // Destroying an object (or a parent) dooms its components and children too.
    if (auto* component = dynamic_cast<Component*>(owner))
        return component->GetSceneObject() && component->GetSceneObject()->IsDying();
    if (auto* object = dynamic_cast<SceneObject*>(owner))
        return object->IsDying();
    return false;
}

// ---- Frame step -----------------------------------------------------------------------------

bool WebRequest::Update()
{
    // True tells the caller that nothing is left to update, also after an Abort between frames.
    if (_isDone)
        return true;
    if (!_transfer)
        return false; // not sent
    // Comes before the finished check, so results that arrive in the frame the owner goes are
    // dropped too.
    if (OwnerGone()) {
        Abort(); // completes into nothing
        return true;
    }
    _downloadedBytes = _transfer->downloadedBytes.load(std::memory_order_relaxed);
    _totalBytes = _transfer->totalBytes.load(std::memory_order_relaxed);
    // An unknown (-1) or zero total leaves progress as it was and avoids dividing by 0. 50 of 200
    // bytes gives 0.25; min caps it if more arrives than was announced.
    if (_totalBytes > 0)
        _progress = static_cast<float>(std::min(1.0, static_cast<double>(_downloadedBytes) / static_cast<double>(_totalBytes)));
    // The acquire pairs with a release store of finished, which makes the plain result fields
    // written before it visible here.
    if (!_transfer->finished.load(std::memory_order_acquire))
        return false;
    TakeResults();
    RunCallbacks();
    return true;
}

void WebRequest::TakeResults()
{
    WebTransfer& transfer = *_transfer;
    // The worker is done with the transfer: its results are ours now.
    _downloadedBytes = transfer.downloadedBytes.load(std::memory_order_relaxed);
    // Both counters are read again, as the values Update took may date from before the end of the
    // transfer.
    _totalBytes = transfer.totalBytes.load(std::memory_order_relaxed);
    _result = transfer.result;
    _error = std::move(transfer.error);
    _responseCode = transfer.responseCode;
    _responseHeaders = std::move(transfer.responseHeaders);
    _body = std::move(transfer.body);
    // A failed request keeps the progress it had reached.
    if (_result == WebRequestResult::Success)
        _progress = 1.0f;
    _transfer.reset();
    // Set before the callbacks run, so they see a completed request.
    _isDone = true;
}

void WebRequest::RunCallbacks()
{
    // Moved to a local list because a callback may call Dispose, which empties _callbacks and
    // would break a loop over it.
    std::vector<Callback> callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (Callback& callback : callbacks) {
        if (_disposed || OwnerGone())
            break; // an earlier callback disposed the request or destroyed its owner
        try {
            callback(*this);
        } catch (...) {
            // Caught for each callback, so one that throws does not keep the next from running.
            LogCurrentException("WebRequest: a completion callback threw");
        }
    }
}

// ---- Settings -------------------------------------------------------------------------------

void WebRequest::SetCertificateAuthorityFile(std::string path)
{
    WebRequestPump::EnsureHooked(); // Engine::Reset clears it
    // Send copies this path into its transfer, so requests already sent keep the old one.
    CaFile() = std::move(path);
}

const std::string& WebRequest::CertificateAuthorityFile()
{
    return CaFile();
}

size_t WebRequest::RunningCount()
{
    return WebRequestPump::RunningCount();
}

} // namespace Engine
