/*
 * Checks each static call, records it and keeps a running total of milliseconds. An unknown method
 * goes to the base class first, then the failure switch is tested, then the arguments, so a call
 * that raises leaves the record and the total unchanged. Vibrate with 30 and then 20 gives a total
 * of 50; Stop sets it to 0 but keeps the record, now three calls long.
 */
#include "platform/android/JavaVibration.h"

#include "platform/android/JavaBridge.h"

namespace Android {

namespace {

    JavaException WrongArguments(std::string_view method)
    {
        return JavaException("java.lang.IllegalArgumentException: wrong arguments for "
            + std::string(JavaVibration::className) + "." + std::string(method));
    }

} // namespace

JavaVibration::JavaVibration()
    : JavaClass(className)
{
}

std::shared_ptr<JavaVibration> JavaVibration::Installed()
{
    // The cast also gives null when a class of another type is registered under this name.
    return std::dynamic_pointer_cast<JavaVibration>(JavaBridge::FindClass(className));
}

JavaValue JavaVibration::CallStatic(std::string_view method, std::span<const JavaValue> arguments)
{
    if (method != "Vibrate" && method != "VibratePattern" && method != "Stop")
        return JavaClass::CallStatic(method, arguments);
    if (_failCalls)
        throw JavaException("java.lang.RuntimeException: the vibrator service is not available");

    if (method == "Stop") {
        if (!arguments.empty())
            throw WrongArguments(method);
        _calls.push_back({ std::string(method), {} });
        _vibrating = 0;
        return {};
    }
    if (arguments.size() != 1)
        throw WrongArguments(method);
    if (method == "Vibrate") {
        const auto* milliseconds = std::get_if<int64_t>(&arguments[0]);
        if (!milliseconds)
            throw WrongArguments(method);
        _calls.push_back({ std::string(method), { *milliseconds } });
        _vibrating += *milliseconds;
        return {};
    }
    const auto* pattern = std::get_if<JavaLongArray>(&arguments[0]);
    if (!pattern)
        throw WrongArguments(method);
    _calls.push_back({ std::string(method), *pattern });
    return {};
}

} // namespace Android
