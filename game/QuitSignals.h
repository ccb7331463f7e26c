#pragma once
// SIGTERM and SIGINT, as a phone's system ends an app, end the run through the quit path (quit
// hooks, stored preferences saved) instead of killing the process. The handler only sets a flag,
// which the frame loop reads once per frame; a second signal of the same kind, while the quit
// path runs, takes the default action (the process ends). The handlers are in place while a
// QuitSignals object lives; its destructor puts the earlier ones back.
#include <csignal>

namespace Game {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // True once SIGTERM or SIGINT arrived since the handlers were put in place.
    static bool Received();

private:
    struct sigaction _previousTerm {};
    struct sigaction _previousInt {};
};

} // namespace Game
