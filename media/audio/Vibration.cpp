/*
 * Gates calls to the vibration plug-in behind one cached state code, held with the plug-in's class
 * and the change event in a single static record. The code starts unknown, is filled from the
 * stored preference or by SetEnabled, and turns invalid when a native call throws. Public
 * vibration calls all go through CallNative, which checks platform, then state, before touching
 * Java.
 */
#include "media/audio/Vibration.h"

#include "core/services/NextFrameCall.h"
#include "core/utility/Utils.h"
#include "media/MediaReset.h"
#include "platform/android/JavaRef.h"
#include "platform/engine/Preferences.h"

#include <optional>

namespace QEV {

namespace {

    struct State {
        int valid_state { Vibration::code_unknown };
        // Made on the first native call and kept for the process.
        std::optional<Android::JavaRef> native_android_class;
        SafeEvent<void(bool)> onVibroEnabled;
    };

    State& S()
    {
        static State state;
        return state;
    }

    void ReadStateOnce()
    {
        // Invalid differs from unknown, so a failed plug-in is not revived by reading the
        // preference again.
        if (S().valid_state == Vibration::code_unknown)
            S().valid_state = Engine::Preferences::GetInt(Vibration::settings_enabled, Vibration::code_enabled);
    }

} // namespace

bool Vibration::IsEnabled()
{
    ReadStateOnce();
    return S().valid_state == code_enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings)
{
    RegisterMediaResetHandler();
    // Without saving, the choice lives in memory and the stored one returns after a reset or
    // restart.
    if (save_settings) {
        Engine::Preferences::SetInt(settings_enabled, enabled ? code_enabled : code_disabled);
        NextFrameCall::SavePrefs();
    }
    // Invalid is kept even when the user switches vibration on; overwriting it would make the next
    // call retry the failed plug-in.
    if (S().valid_state != code_invalid)
        S().valid_state = enabled ? code_enabled : code_disabled;
    // The safe event logs and drops a handler that throws; the others still hear the change.
    S().onVibroEnabled.Invoke(enabled);
}

void Vibration::Vibrate(int64_t milliseconds) { CallNative("Vibrate", { milliseconds }); }

void Vibration::VibratePattern(const std::vector<int64_t>& pattern) { CallNative("VibratePattern", { Android::JavaLongArray(pattern) }); }

void Vibration::Cancel() { CallNative("Stop", {}); }

bool Vibration::IsAllowPlatform(Engine::RuntimePlatform platform) { return platform == Engine::RuntimePlatform::Android; }

void Vibration::CallNative(std::string_view nameMethod, std::initializer_list<Android::JavaValue> args)
{
    // Checked first, so other platforms neither read the preference nor look up a Java class.
    if (!IsAllowPlatform(Engine::Application::Platform()))
        return;
    RegisterMediaResetHandler();
    ReadStateOnce();
    if (S().valid_state != code_enabled)
        return;
    // Covers both the class lookup and the call, so either failure sets the invalid state and
    // later calls return early.
    try {
        if (!S().native_android_class)
            S().native_android_class = Android::JavaRef::ForClass(native_android_class_name);
        S().native_android_class->CallStatic(nameMethod, args);
    } catch (...) {
        Utils::LogCurrentException("Vibration: com.qevplugins.nativevibration.Vibration class not found!\n");
        S().valid_state = code_invalid;
    }
}

SafeEvent<void(bool)>& Vibration::OnVibroEnabled()
{
    RegisterMediaResetHandler();
    return S().onVibroEnabled;
}

int Vibration::valid_state() { return S().valid_state; }

void Vibration::Reset()
{
    S().valid_state = code_unknown;
    S().native_android_class.reset();
    S().onVibroEnabled.Clear();
}

} // namespace QEV
