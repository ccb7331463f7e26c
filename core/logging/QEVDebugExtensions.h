#pragma once
// The tagged log calls of the system. Every line begins with its channel's tag, "QEV <channel> ► "
// (coloured rich text in the editor). Information lines are written only while the channel is on:
// forced on or off at run time through SetEnabled, else the channel's default (the settings'
// debug flags for Audio and SceneLoader, off for Analytics, the build's debug flag for the
// others). Warnings, errors and exceptions are always written. Logging never fails the caller.
// Channel modes live for the process and are written on the main thread only.
#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/logging/QEVDebug.h"
#include "core/utility/Utils.h"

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

    // One mode per channel number; all start at 0 (follow the default).
    static inline std::array<uint8_t, 8> debugMode {};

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
