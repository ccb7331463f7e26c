#pragma once
// ENGINE_CHECK: an internal invariant check that stays on in every build (NDEBUG leaves it in).
// A failed check means the engine's own bookkeeping is broken, so going on would read freed or
// wrong memory: it writes what broke and where to the log and to standard error, then aborts.
// For misuse at the public edge, log and answer a safe value instead.
#include <source_location>
#include <string_view>

namespace Engine::Detail {

[[noreturn]] void CheckFailed(std::string_view condition, std::string_view message, std::source_location where);

} // namespace Engine::Detail

#define ENGINE_CHECK(condition, message)                                                              \
    do {                                                                                              \
        if (!(condition)) [[unlikely]]                                                                \
            ::Engine::Detail::CheckFailed(#condition, (message), std::source_location::current());    \
    } while (false)
