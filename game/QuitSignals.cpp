#include "game/QuitSignals.h"

#include <atomic>

namespace Game {

namespace {

// Written from the signal handler: lock-free, so that the store is async-signal-safe.
std::atomic<bool> received { false };
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnQuitSignal(int) { received.store(true, std::memory_order_relaxed); }

void Install(int signal, struct sigaction& previous)
{
    struct sigaction action {};
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // A second signal, while the quit path runs, ends the process as it would have without us.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(signal, &action, &previous);
}

} // namespace

QuitSignals::QuitSignals()
{
    received.store(false, std::memory_order_relaxed);
    Install(SIGTERM, _previousTerm);
    Install(SIGINT, _previousInt);
}

QuitSignals::~QuitSignals()
{
    sigaction(SIGTERM, &_previousTerm, nullptr);
    sigaction(SIGINT, &_previousInt, nullptr);
}

bool QuitSignals::Received() { return received.load(std::memory_order_relaxed); }

} // namespace Game
