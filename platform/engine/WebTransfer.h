#pragma once
// WebTransfer: the state of one web request shared between the main thread (WebRequest) and the
// worker thread (WebRequestWorker). Internal to the web layer.
//
// Ownership: both sides hold a shared_ptr, so neither can free it under the other.
// Threads: the inputs are written before the transfer is handed to the worker and never change
// afterwards. The progress counters and the cancel flag are atomics that either side may touch
// at any time. The results are written by the worker only, before it sets `finished` (release);
// the main thread reads them only after it has seen `finished` (acquire), and then the worker
// has let go of them.
#include "platform/engine/WebRequestResult.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebTransfer {
    enum class Kind { Http, File };

    // ---- Inputs (fixed before the worker sees the transfer) ---------------------------------
    Kind kind { Kind::Http };
    std::string url;         // Http: the address; File: the checked, canonical file path
    WebHeaders requestHeaders;
    long timeoutMilliseconds { 0 }; // 0: no limit
    std::string caFile;      // empty: the system's certificate store

    // ---- Shared at any time ----------------------------------------------------------------
    std::atomic<std::uint64_t> downloadedBytes { 0 };
    std::atomic<std::int64_t> totalBytes { -1 }; // -1 while unknown
    std::atomic<bool> cancelled { false };
    std::atomic<bool> finished { false };

    // ---- Results (worker writes before `finished`; main thread reads after) -----------------
    WebRequestResult result { WebRequestResult::InProgress };
    long responseCode { 0 };
    std::string statusLine; // "HTTP/1.1 404 Not Found" of the last response
    WebHeaders responseHeaders;
    std::string body;
    std::string error;
};

} // namespace Engine
