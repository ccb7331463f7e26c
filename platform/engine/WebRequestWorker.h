#pragma once
// WebRequestWorker: the one thread that carries out web transfers. Network transfers run through
// one libcurl multi handle; local files are read in chunks between its polls, so a large file does
// not hold up the network. Every result is written into the transfer's shared state
// (WebTransfer.h); the main thread picks it up in its own frame phase.
//
// The thread starts with the first Submit and is stopped and joined when the process ends. A
// cancelled transfer is dropped at the worker's next turn (Wake makes that at once); nothing of
// it is touched afterwards. Internal to the web layer; Submit and Wake may be called from any
// thread.
#include "platform/engine/WebTransfer.h"

#include <memory>

namespace Engine {

class WebRequestWorker {
public:
    static void Submit(std::shared_ptr<WebTransfer> transfer);
    static void Wake();
};

} // namespace Engine
