#pragma once
// The tween library's log lines, filtered by its LogBehaviour. Every line starts with "Tween: ".
// Static; main thread only.
#include "platform/tween/LibrarySettings.h"

#include <string_view>

namespace Tween {

class TweenLog {
public:
    static void SetBehaviour(LogBehaviour behaviour) { _behaviour = behaviour; }
    static LogBehaviour Behaviour() { return _behaviour; }

    static void Verbose(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // What a callback, getter or setter throws is always written, as
    // "Tween: <what threw>: <Type>: <message>" (Engine::LogCurrentException).

private:
    static inline LogBehaviour _behaviour { LogBehaviour::Default };
};

} // namespace Tween
