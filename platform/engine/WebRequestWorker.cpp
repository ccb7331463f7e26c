/*
 * Carries out web transfers on one background thread: HTTP through a libcurl multi handle, local
 * files in chunks between its polls. A submitted transfer waits in a mutex-guarded list until the
 * loop takes it, becomes an HttpJob or a FileJob, and leaves when it completes or is cancelled.
 * The libcurl callbacks run on that same thread and write straight into the transfer. For a
 * completed transfer Finish comes last, because its release store hands the results to the main
 * thread.
 */
#include "platform/engine/WebRequestWorker.h"

#include <curl/curl.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace Engine {

namespace {

// Bytes read from a local file per turn of the worker loop.
constexpr size_t kFileChunk = 64 * 1024;
// How long an idle worker sleeps in a poll before it looks again (a Wake ends it sooner).
constexpr int kIdlePollMilliseconds = 1000;

// The result is a view into the caller's buffer, so whatever is kept must be copied. Text made
// only of blanks gives an empty view.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCaseAscii(std::string_view a, std::string_view b)
{
    // Setting bit 0x20 folds letter case: 'C' (0x43) becomes 'c' (0x63), while '-' (0x2D) already
    // has the bit. The size test must come first, since std::equal reads as many characters from b
    // as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return (x | 0x20) == (y | 0x20);
    });
}

// libcurl keeps raw pointers to this job, its errorBuffer and its header list, so a job lives
// behind a unique_ptr and stays at one address until Release has cleaned up the easy handle.
struct HttpJob {
    std::shared_ptr<WebTransfer> transfer;
    CURL* easy { nullptr };
    curl_slist* headers { nullptr };
    char errorBuffer[CURL_ERROR_SIZE] {};
};

struct FileJob {
    std::shared_ptr<WebTransfer> transfer;
    std::FILE* file { nullptr };
};

// The release store must stay last: a main thread that sees `finished` with acquire then also sees
// the result, error and body. The worker must not write to the transfer after this call.
void Finish(WebTransfer& transfer, WebRequestResult result, std::string error)
{
    transfer.result = result;
    transfer.error = std::move(error);
    transfer.finished.store(true, std::memory_order_release);
}

// ---- libcurl callbacks (worker thread) ------------------------------------------------------

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<HttpJob*>(user)->transfer;
    size_t bytes = size * count;
    if (transfer.cancelled.load(std::memory_order_relaxed))
        return 0; // makes libcurl stop the transfer
    transfer.body.append(data, bytes);
    // Relaxed is enough for a progress counter; the body itself is published by `finished`, not by
    // this number.
    transfer.downloadedBytes.fetch_add(bytes, std::memory_order_relaxed);
    return bytes;
}

// libcurl passes one complete header line per call, with its line ending and without a terminating
// null. Repeated names are kept as separate entries in order of arrival.
size_t OnHeaderLine(char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<HttpJob*>(user)->transfer;
    size_t bytes = size * count;
    std::string_view line = Trimmed(std::string_view(data, bytes));
    if (line.substr(0, 5) == "HTTP/") {
        // A new response (after a redirect or an interim answer): only the last one counts.
        transfer.statusLine = std::string(line);
        transfer.responseHeaders.clear();
        transfer.totalBytes.store(-1, std::memory_order_relaxed);
        return bytes;
    }
    size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return bytes; // the blank line after the headers, or a malformed one
    std::string_view name = Trimmed(line.substr(0, colon));
    std::string_view value = Trimmed(line.substr(colon + 1));
    if (EqualsIgnoringCaseAscii(name, "Content-Length")) {
        std::int64_t length = 0;
        bool digits = !value.empty();
        for (char c : value) {
            // The bound is tested before multiplying, so length * 10 + 9 still fits in 64 bits. A
            // sign, a letter or too large a number leaves the total at -1, while the header itself
            // is still stored.
            if (c < '0' || c > '9' || length > (INT64_MAX - 9) / 10) {
                digits = false;
                break;
            }
            length = length * 10 + (c - '0');
        }
        if (digits)
            transfer.totalBytes.store(length, std::memory_order_relaxed);
    }
    transfer.responseHeaders.emplace_back(std::string(name), std::string(value));
    return bytes;
}

// libcurl also calls this while no data arrives, so a stalled transfer can be cancelled too. A
// nonzero answer aborts it.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto& transfer = *static_cast<HttpJob*>(user)->transfer;
    return transfer.cancelled.load(std::memory_order_relaxed) ? 1 : 0;
}

// ---- The worker -----------------------------------------------------------------------------

class Worker {
public:
    Worker()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        // Started in the constructor body, when every member exists: Run uses the mutex and the
        // lists, which are declared after _thread.
        _thread = std::thread([this] { Run(); });
    }

    // Once the join returns, no other thread uses the job lists, so they can be emptied without
    // the lock. Easy handles leave the multi handle before it is cleaned up. Transfers still open
    // here never get `finished` set.
    ~Worker()
    {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        curl_multi_wakeup(_multi);
        _thread.join();
        for (auto& job : _http)
            Release(*job);
        for (FileJob& job : _files)
            std::fclose(job.file);
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Submit(std::shared_ptr<WebTransfer> transfer)
    {
        {
            std::lock_guard lock(_mutex);
            _incoming.push_back(std::move(transfer));
        }
        Wake();
    }

    // A wakeup sent while the worker is not polling makes its next poll return at once, so a
    // Submit or a stop in the middle of a turn does not wait out the idle time.
    void Wake() { curl_multi_wakeup(_multi); }

private:
    void Run()
    {
        std::vector<std::shared_ptr<WebTransfer>> incoming;
        while (true) {
            {
                std::lock_guard lock(_mutex);
                if (_stopping)
                    return;
                // Only the swap happens under the lock, so Submit never waits for a transfer to
                // start. The local list is emptied below and goes back as the next _incoming.
                incoming.swap(_incoming);
            }
            for (auto& transfer : incoming)
                Start(std::move(transfer));
            incoming.clear();
            DropCancelled();
            int running = 0;
            curl_multi_perform(_multi, &running);
            CollectFinished();
            AdvanceFiles();
            // With files open the poll returns immediately and the loop goes on reading. Otherwise
            // it sleeps until socket activity, a libcurl timer, a Wake or the idle limit.
            int wait = _files.empty() ? kIdlePollMilliseconds : 0;
            curl_multi_poll(_multi, nullptr, 0, wait, nullptr);
        }
    }

    void Start(std::shared_ptr<WebTransfer> transfer)
    {
        // A transfer cancelled before it starts is let go without Finish, so it stays InProgress
        // and `finished` stays false.
        if (transfer->cancelled.load(std::memory_order_relaxed))
            return;
        if (transfer->kind == WebTransfer::Kind::File)
            StartFile(std::move(transfer));
        else
            StartHttp(std::move(transfer));
    }

    void StartHttp(std::shared_ptr<WebTransfer> transfer)
    {
        auto job = std::make_unique<HttpJob>();
        job->transfer = std::move(transfer);
        job->easy = curl_easy_init();
        if (!job->easy) {
            Finish(*job->transfer, WebRequestResult::ConnectionError, "Cannot start the transfer");
            return;
        }
        WebTransfer& t = *job->transfer;
        for (const auto& [name, value] : t.requestHeaders) {
            // "Name;" is how libcurl sends a header with an empty value.
            std::string line = value.empty() ? name + ";" : name + ": " + value;
            job->headers = curl_slist_append(job->headers, line.c_str());
        }
        // The scheme is compared without regard to case, so "HTTPS:" also restricts redirects to
        // https.
        bool secure = t.url.size() >= 6 && EqualsIgnoringCaseAscii(std::string_view(t.url).substr(0, 6), "https:");
        CURL* easy = job->easy;
        curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, job.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->errorBuffer);
        // Keeps libcurl from using signals for timeouts, which would not suit a process with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Only the web: never files or other protocols, and an https request never continues
        // over plain http after a redirect.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        // Certificates are always checked, peer and host name.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!t.caFile.empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, t.caFile.c_str());
        if (t.timeoutMilliseconds > 0)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, t.timeoutMilliseconds);
        // libcurl does not copy this list, unlike the strings set above, so it is freed only in
        // Release, after the easy handle.
        if (job->headers)
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job->headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, job.get());
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, job.get());
        // Progress reporting is off by default; without this line OnProgress would never be
        // called.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
            Finish(t, WebRequestResult::ConnectionError, "Cannot start the transfer");
            Release(*job);
            return;
        }
        _http.push_back(std::move(job));
    }

    void StartFile(std::shared_ptr<WebTransfer> transfer)
    {
        WebTransfer& t = *transfer;
        std::FILE* file = std::fopen(t.url.c_str(), "rb");
        if (!file) {
            Finish(t, WebRequestResult::ConnectionError,
                "Cannot read file " + t.url + ": " + std::error_code(errno, std::generic_category()).message());
            return;
        }
        struct stat status {};
        // Opening a directory for reading can succeed, so the type is checked here, on the open
        // descriptor and thus on the very file that will be read.
        if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) {
            std::fclose(file);
            Finish(t, WebRequestResult::ConnectionError, "Cannot read file " + t.url + ": not a regular file");
            return;
        }
        // Only a progress figure: AdvanceFiles reads to the end of the file, whatever size was
        // reported here.
        t.totalBytes.store(status.st_size, std::memory_order_relaxed);
        _files.push_back({ std::move(transfer), file });
    }

    void Release(HttpJob& job)
    {
        if (job.easy) {
            curl_multi_remove_handle(_multi, job.easy);
            curl_easy_cleanup(job.easy);
            job.easy = nullptr;
        }
        curl_slist_free_all(job.headers);
        job.headers = nullptr;
    }

    // Removes cancelled jobs without calling Finish. Runs before curl_multi_perform, so a cancel
    // seen here gets no further callbacks.
    void DropCancelled()
    {
        std::erase_if(_http, [this](std::unique_ptr<HttpJob>& job) {
            if (!job->transfer->cancelled.load(std::memory_order_relaxed))
                return false;
            Release(*job);
            return true;
        });
        std::erase_if(_files, [](FileJob& job) {
            if (!job.transfer->cancelled.load(std::memory_order_relaxed))
                return false;
            std::fclose(job.file);
            return true;
        });
    }

    void CollectFinished()
    {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            auto it = std::find_if(_http.begin(), _http.end(),
                [&](const std::unique_ptr<HttpJob>& job) { return job->easy == message->easy_handle; });
            if (it == _http.end())
                continue;
            HttpJob& job = **it;
            // The result is copied out first because the message is no longer valid once Release
            // removes the easy handle. The response code is read before that for the same reason.
            CURLcode code = message->data.result;
            WebTransfer& t = *job.transfer;
            long status = 0;
            curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
            t.responseCode = status;
            // The buffer holds the more specific text, but libcurl may leave it empty. A status
            // such as 404 still arrives as CURLE_OK, so it is sorted out in the next branch and
            // keeps its body.
            if (code != CURLE_OK) {
                std::string error = job.errorBuffer[0] ? std::string(job.errorBuffer) : curl_easy_strerror(code);
                Release(job);
                Finish(t, WebRequestResult::ConnectionError, std::move(error));
            } else if (status >= 400) {
                std::string error = t.statusLine.empty() ? "HTTP error " + std::to_string(status) : t.statusLine;
                Release(job);
                Finish(t, WebRequestResult::ProtocolError, std::move(error));
            } else {
                Release(job);
                Finish(t, WebRequestResult::Success, {});
            }
            // The job goes only now, since `t` refers to the transfer that it keeps alive.
            _http.erase(it);
        }
    }

    // Reads one chunk per file and turn. A file of 150000 bytes gives 65536, 65536 and 18928, and
    // the short read ends it. One of exactly 65536 bytes needs a second turn that reads 0; an
    // empty file succeeds on its first.
    void AdvanceFiles()
    {
        std::erase_if(_files, [](FileJob& job) {
            WebTransfer& t = *job.transfer;
            size_t old = t.body.size();
            t.body.resize(old + kFileChunk);
            size_t read = std::fread(t.body.data() + old, 1, kFileChunk, job.file);
            t.body.resize(old + read);
            t.downloadedBytes.fetch_add(read, std::memory_order_relaxed);
            if (read == kFileChunk)
                return false;
            // Must be asked before fclose; a short read alone does not tell the end of the file
            // from an error.
            bool failed = std::ferror(job.file) != 0;
            std::fclose(job.file);
            if (failed)
                Finish(t, WebRequestResult::ConnectionError, "Cannot read file " + t.url + ": read error");
            else
                Finish(t, WebRequestResult::Success, {});
            return true;
        });
    }

    CURLM* _multi { nullptr };
    std::thread _thread;
    std::mutex _mutex;
    bool _stopping { false };                            // guarded by _mutex
    std::vector<std::shared_ptr<WebTransfer>> _incoming; // guarded by _mutex
    std::vector<std::unique_ptr<HttpJob>> _http;         // worker thread only
    std::vector<FileJob> _files;                         // worker thread only
};

// The first call, from either function below, constructs the worker and starts its thread; C++
// guarantees that this happens once even when threads race. Its destructor runs at normal process
// exit.
Worker& TheWorker()
{
    static Worker worker;
    return worker;
}

} // namespace

void WebRequestWorker::Submit(std::shared_ptr<WebTransfer> transfer)
{
    TheWorker().Submit(std::move(transfer));
}

void WebRequestWorker::Wake()
{
    TheWorker().Wake();
}

} // namespace Engine
