#pragma once
// JavaVibration: the fake of the maker's native vibration plug-in,
// "com.qevplugins.nativevibration.Vibration". Its static methods:
//  - "Vibrate" (one long: milliseconds),
//  - "VibratePattern" (one long[]: the pattern),
//  - "Stop" (no arguments).
// Anything else, or wrong arguments, raises the Java error a real bridge would. The device has no
// motor here: each accepted call is recorded, so that tests can read what the device was asked.
// A test can make every call raise (FailCalls) to stand for a plug-in that breaks. Built in to
// the bridge (the plug-in ships with the app); Engine::Reset registers a fresh one.
#include "platform/android/JavaClass.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Android {

class JavaVibration final : public JavaClass {
public:
    static constexpr const char* className = "com.qevplugins.nativevibration.Vibration";

    struct Call {
        std::string method;
        JavaLongArray arguments; // the milliseconds, or the pattern; empty for "Stop"
        friend bool operator==(const Call&, const Call&) = default;
    };

    JavaVibration();

    // The registered plug-in, or null when a test removed it.
    static std::shared_ptr<JavaVibration> Installed();

    JavaValue CallStatic(std::string_view method, std::span<const JavaValue> arguments) override;

    const std::vector<Call>& calls() const { return _calls; }
    // Total milliseconds of "Vibrate" calls since the last "Stop" (what the motor would run).
    int64_t vibratingMilliseconds() const { return _vibrating; }
    // Every later call raises java.lang.RuntimeException.
    void FailCalls(bool fail) { _failCalls = fail; }

private:
    std::vector<Call> _calls;
    int64_t _vibrating { 0 };
    bool _failCalls { false };
};

} // namespace Android
