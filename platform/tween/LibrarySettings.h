#pragma once
// The tween library's settings, as Library::Init and Library::SetTweensCapacity left them.
// A plain value: Library::Settings() answers a copy.

namespace Tween {

// How much the library writes to the log: Verbose adds information lines (capacity growth,
// use of dead handles in safe mode) to Default's warnings and errors; ErrorsOnly keeps errors.
// Exceptions thrown by callbacks are always logged.
enum class LogBehaviour { Default, Verbose, ErrorsOnly };

struct LibrarySettings {
    // Killed tweens give their objects back to a pool that later creations reuse.
    bool recycleAllByDefault { false };
    // Safe mode: an operation on a dead handle is a quiet no-op (logged only when Verbose).
    // Without it the same operation is still a no-op, but logged as a warning.
    bool useSafeMode { true };
    LogBehaviour logBehaviour { LogBehaviour::Default };
    // Slots preallocated; the table grows past them when needed.
    int tweensCapacity { 100 };
    int sequencesCapacity { 25 };
    // True once Init ran (explicitly, or on the first creation with the settings above).
    bool initialized { false };
};

} // namespace Tween
