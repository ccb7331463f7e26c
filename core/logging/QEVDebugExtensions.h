#pragma once
// The tagged log calls of the system. Every line begins with its channel's tag, "QEV <channel> ► "
// (coloured rich text in the editor). Information lines are written only while the channel is on:
// forced on or off at run time through SetEnabled, else the channel's default (the settings'
// debug flags for Audio and SceneLoader, off for Analytics, the build's debug flag for the
// others). Warnings, errors and exceptions are always written. Logging never fails the caller.
//
// Threads: every logging call (Log, Warning, Error, Exception, LogCurrentException, IsEnabled,
// GetTag) may be made from any thread. The channel modes are atomic, so the main thread may
// switch them while workers log; the channel defaults read the settings record, which is loaded
// at start-up before any worker exists. Channel modes live for the process (Engine::Reset puts
// them back to FollowDefault).
#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/logging/QEVDebug.h"
#include "core/utility/Utils.h"

namespace Engine {
class RectTransform;
}

namespace QEV::Utility {

class QEVDebugExtensions {
public:
    // Channel modes.
    static constexpr uint8_t FollowDefault = 0;
    static constexpr uint8_t ForcedOn = 1;
    static constexpr uint8_t ForcedOff = 2;

    static std::string GetTag(QEVDebug channel);

    // Mode 1: true, mode 2: false, mode 0: the channel's default.
    static bool IsEnabled(QEVDebug channel);
    // Forces the channel's information lines on or off.
    static void SetEnabled(QEVDebug channel, bool enabled);
    // The channel's mode; FollowDefault for a number outside the modes.
    static uint8_t GetMode(QEVDebug channel);
    // Sets the channel's mode (FollowDefault, ForcedOn or ForcedOff); a number outside the modes
    // is ignored.
    static void SetMode(QEVDebug channel, uint8_t mode);
    // Every channel back to FollowDefault, as when the process starts.
    static void ResetModes();

    // An information line: the tag and the message.
    static void Log(QEVDebug channel, std::string_view message);
    // An information line: the tag, the target's type name and the message, with nothing between.
    template <class T>
    static void Log(QEVDebug channel, const T& target, std::string_view message)
    {
        if (!IsEnabled(channel))
            return;
        Write(channel, TargetTypeName(target), message);
    }

    static void Warning(QEVDebug channel, std::string_view message);
    static void Error(QEVDebug channel, std::string_view message);
    // An exception line: a CatchedException whose prefix is the tag followed by the message.
    static void Exception(QEVDebug channel, std::string_view message, const std::exception& error);
    // Inside a catch block: an exception line "<tag><context>: <short type>: <message>" for the
    // exception being handled, of any type.
    static void LogCurrentException(QEVDebug channel, std::string_view context);

    // The developer-menu toggle "Debug QEV" (kind Utility, priority 100); see QEVDebugHiddenMenu.
    // Main thread only.
    static void AddDebugToggleToHiddenMenu(Engine::RectTransform* row);

    // One mode per channel number; all start at 0 (follow the default). Atomic: read by every
    // logging thread, written by the main thread.
    static inline std::array<std::atomic<uint8_t>, 8> debugMode {};

private:
    static void Write(QEVDebug channel, std::string_view typeName, std::string_view message);

    template <class T>
    static std::string TargetTypeName(const T& target)
    {
        if constexpr (std::is_pointer_v<T>) {
            if (target == nullptr)
                return "null";
            return Utils::ShortTypeName(typeid(*target));
        } else {
            return Utils::ShortTypeName(typeid(target));
        }
    }
};

} // namespace QEV::Utility
