#pragma once
// Vibration: the static vibration service over the native Android plug-in
// "com.qevplugins.nativevibration.Vibration", reached through the Java bridge. The child's choice
// is the stored int "vibroEnabled" (1 = on, the default), read once per process on first use.
// Nothing vibrates off Android. When the plug-in's class can't be found or a call fails, the error
// is logged once and vibration stays off for the rest of the process (state code_invalid); the
// choice is still stored and announced. Engine::Reset forgets the state (media's reset handler).
// Main thread only; native calls are synchronous.
#include "core/utility/SafeEvent.h"
#include "platform/android/JavaValue.h"
#include "platform/engine/Application.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace QEV {

class Vibration {
public:
    static constexpr const char* native_android_class_name = "com.qevplugins.nativevibration.Vibration";
    static constexpr const char* settings_enabled = "vibroEnabled";
    static constexpr int code_invalid = -5;
    static constexpr int code_unknown = -1;
    static constexpr int code_disabled = 0;
    static constexpr int code_enabled = 1;

    Vibration() = delete;

    static bool IsEnabled();
    // With save_settings the choice is stored and saved on the next frame.
    static void SetEnabled(bool enabled, bool save_settings);
    static void Vibrate(int64_t milliseconds);
    static void VibratePattern(const std::vector<int64_t>& pattern);
    static void Cancel();
    static bool IsAllowPlatform(Engine::RuntimePlatform platform);
    static void CallNative(std::string_view nameMethod, std::initializer_list<Android::JavaValue> args);

    static SafeEvent<void(bool)>& OnVibroEnabled();
    // The state code (code_unknown until read).
    static int valid_state();

    // Forgets the state and releases the plug-in's class (media's reset handler calls it).
    static void Reset();
};

} // namespace QEV
