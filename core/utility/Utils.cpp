/*
 * Converts between UTC, wall-clock time and a stored decimal stamp, and adds small helpers for
 * logging, text, ratios and animation clips. UtcNow reads the system clock or the test override,
 * Now turns that into wall time, and HasTimePassed compares it with a stamp that DecodeTimeStamp
 * has brought back to wall time. Both zone conversions hand whole seconds to the C library and add
 * the sub-second ticks back afterwards. An override stays in force until SetUtcNowForTests is
 * called again.
 */
#include "core/utility/Utils.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <ctime>

#include "core/logging/CatchedException.h"
#include "core/utility/EditorBridge.h"
#include "core/utility/Md5.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/TypeName.h"

namespace QEV {

namespace {

// Ticks from 0001-01-01 to 1970-01-01, and the limits of the stored form.
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
constexpr int64_t TicksPerDay = 864'000'000'000;
constexpr uint64_t LocalMark = 0x8000'0000'0000'0000ull;
constexpr int64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFF;
// 2^62, one above the mask: adding it carries a small negative count into the 62 stored bits,
// where -1 becomes 0x3FFF'FFFF'FFFF'FFFF.
constexpr int64_t TicksCeiling = 0x4000'0000'0000'0000;

std::optional<Utils::UtcTime>& NowOverride()
{
    static std::optional<Utils::UtcTime> now;
    return now;
}

// Splits ticks into whole seconds (rounded down) and the ticks that remain.
std::pair<int64_t, Utils::Ticks> SplitSeconds(Utils::Ticks ticks)
{
    // Rounding down keeps the remainder between 0 and 9,999,999 even before 1970: -1 tick splits
    // into -1 second and 9,999,999 ticks.
    auto seconds = std::chrono::floor<std::chrono::seconds>(ticks);
    return { seconds.count(), ticks - seconds };
}

} // namespace

// ---- Platform -------------------------------------------------------------------------------

bool Utils::isEditor() { return Utility::EditorBridge::isEditor(); }

Engine::RuntimePlatform Utils::GetTargetPlatform() { return Utility::EditorBridge::GetTargetPlatform(); }

std::string Utils::GetApplicationBundle(Engine::RuntimePlatform platform)
{
    return Utility::EditorBridge::GetApplicationBundle(platform);
}

// ---- Errors ---------------------------------------------------------------------------------

void Utils::LogException(const std::exception& error, std::string_view prefix) { CatchedException::Log(prefix, error); }

void Utils::LogCurrentException(std::string_view prefix)
{
    CatchedException::Log(CatchedException(prefix, std::current_exception()));
}

// typeid on a reference to a polymorphic class gives the dynamic type, so a runtime_error passed
// as std::exception is named as runtime_error.
std::string Utils::ShortTypeName(const std::exception& error) { return ShortTypeName(typeid(error)); }

std::string Utils::ShortTypeName(const std::type_info& type) { return Engine::ShortTypeName(type); }

// ---- Hashing --------------------------------------------------------------------------------

std::string Utils::Md5Sum(std::string_view text) { return Md5::HexDigest(text); }

// ---- Time stamps ----------------------------------------------------------------------------

Utils::UtcTime Utils::UtcNow()
{
    if (NowOverride())
        return *NowOverride();
    return std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

Utils::LocalTime Utils::Now() { return ToLocal(UtcNow()); }

void Utils::SetUtcNowForTests(std::optional<UtcTime> now) { NowOverride() = now; }

// Uses gmtime_r merely to split the wall-clock count into calendar fields, with no zone applied;
// mktime then reads those fields as local time. If either call fails, the count is returned
// unshifted.
Utils::UtcTime Utils::ToUtc(LocalTime local)
{
    auto [seconds, rest] = SplitSeconds(local.time_since_epoch());
    std::time_t wall = static_cast<std::time_t>(seconds);
    std::tm fields {};
    if (gmtime_r(&wall, &fields) == nullptr)
        return UtcTime(local.time_since_epoch());
    // gmtime_r leaves this at 0, which would make mktime take every time as standard time; -1 lets
    // it work out daylight saving for that date.
    fields.tm_isdst = -1;
    // -1 is also the valid result for one second before 1970, so only errno, cleared beforehand,
    // tells failure apart.
    errno = 0;
    std::time_t utc = std::mktime(&fields);
    if (utc == static_cast<std::time_t>(-1) && errno != 0)
        return UtcTime(local.time_since_epoch());
    return UtcTime(std::chrono::seconds(utc) + rest);
}

Utils::LocalTime Utils::ToLocal(UtcTime utc)
{
    auto [seconds, rest] = SplitSeconds(utc.time_since_epoch());
    std::time_t instant = static_cast<std::time_t>(seconds);
    std::tm fields {};
    if (localtime_r(&instant, &fields) == nullptr)
        return LocalTime(utc.time_since_epoch());
    // timegm reads the local fields as if they were UTC, which yields the wall-clock count: two
    // hours ahead of UTC, instant 0 gives 02:00 and so 7200 seconds.
    return LocalTime(std::chrono::seconds(timegm(&fields)) + rest);
}

std::string Utils::EncodeTimeStamp(LocalTime local)
{
    int64_t ticks = ToUtc(local).time_since_epoch().count() + UnixEpochTicks;
    if (ticks < 0)
        ticks += TicksCeiling;
    // Bit 62 is cleared and bit 63 set, so the signed decimal written below is always negative.
    uint64_t stored = (static_cast<uint64_t>(ticks) & static_cast<uint64_t>(TicksMask)) | LocalMark;
    return std::to_string(static_cast<int64_t>(stored));
}

std::optional<Utils::LocalTime> Utils::DecodeTimeStamp(std::string_view text)
{
    int64_t stored = 0;
    const char* end = text.data() + text.size();
    auto [parsed, error] = std::from_chars(text.data(), end, stored);
    // The whole text must be one number: trailing characters, surrounding spaces, a leading plus
    // sign or a value beyond 64 bits are refused.
    if (error != std::errc() || parsed != end || text.empty())
        return std::nullopt;
    if ((static_cast<uint64_t>(stored) & LocalMark) == 0)
        return std::nullopt;
    int64_t ticks = stored & TicksMask;
    if (ticks > TicksCeiling - TicksPerDay)
        ticks -= TicksCeiling;
    if (ticks < 0 || ticks > MaxTicks)
        return std::nullopt;
    LocalTime local = ToLocal(UtcTime(Ticks(ticks - UnixEpochTicks)));
    // The zone shift can carry a UTC time near either end of the calendar past the limit, so the
    // range is checked again on the local side.
    int64_t localTicks = local.time_since_epoch().count() + UnixEpochTicks;
    if (localTicks < 0 || localTicks > MaxTicks)
        return std::nullopt;
    return local;
}

bool Utils::HasTimePassed(std::string_view key, int delayDays, bool defaultValue)
{
    int64_t ticks = 0;
    // Beyond 10,675,199 days the product no longer fits 64 bits; the answer is then false before
    // the key is read, and defaultValue plays no part.
    if (__builtin_mul_overflow(static_cast<int64_t>(delayDays), TicksPerDay, &ticks))
        return false;
    return HasTimePassed(key, Ticks(ticks), defaultValue);
}

bool Utils::HasTimePassed(std::string_view key, Ticks delay, bool defaultValue)
{
    std::string text = Engine::Preferences::GetString(key, "");
    if (text.empty())
        return defaultValue;
    std::optional<LocalTime> stored = DecodeTimeStamp(text);
    if (!stored)
        return defaultValue;
    int64_t due = 0;
    // A sum that overflows lies past the end of the range: a huge positive delay is never over, a
    // huge negative one already is.
    if (__builtin_add_overflow(stored->time_since_epoch().count(), delay.count(), &due))
        return delay.count() < 0;
    // Both sides are wall-clock readings, so a daylight-saving change in between moves the due
    // moment by that shift in elapsed time.
    return Now().time_since_epoch().count() > due;
}

// ---- Random ---------------------------------------------------------------------------------

bool Utils::RandomBool() { return Engine::Random::Value() > 0.5f; }

// ---- Text -----------------------------------------------------------------------------------

std::string Utils::UnencodeHtml(std::string_view text)
{
    std::string result(text);
    std::size_t from = 0;
    while (true) {
        std::size_t start = result.find("&#", from);
        if (start == std::string::npos)
            break;
        // No later ";" means no later reference can be complete either, so the loop may stop.
        // Stepping back one character after a removal matters for "&&#1;#2;": the first pass
        // leaves "&#2;", the second an empty text.
        std::size_t end = result.find(';', start + 2);
        if (end == std::string::npos)
            break;
        result.erase(start, end - start + 1);
        // A removal can join an "&" before it with a "#" after it.
        from = start > 0 ? start - 1 : 0;
    }
    return result;
}

// ---- Maths ----------------------------------------------------------------------------------

float Utils::GetAspectDelta(float aspectA, float aspectB)
{
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera)
        return 0.0f;
    float lo = std::min(aspectA, aspectB);
    float hi = std::max(aspectA, aspectB);
    // Equal ratios would divide by zero below; the negated test also turns away NaN.
    if (!(hi > lo))
        return 0.0f;
    float clamped = std::clamp(camera->aspect(), lo, hi);
    // With ratios 1.5 and 2.0 in either order, a camera aspect of 1.75 gives 0.5.
    return (clamped - lo) / (hi - lo);
}

float Utils::GetClipLength(const Engine::Animator* animator, std::string_view clipName)
{
    if (animator) {
        for (const Engine::AnimationClip& clip : animator->clips())
            if (clip.name == clipName)
                return clip.length;
    }
    // Reached for a null animator as well as for an unknown clip name.
    Engine::Log::Error("Animator [" + (animator ? animator->name() : std::string("null"))
        + "] have no clip with name: " + std::string(clipName));
    return 0.0f;
}

float Utils::CalcMultiplier(float current, float target, float duration)
{
    // A speed in units per second: 0 to 1 in 0.5 seconds gives 2. Only an exact zero is caught, so
    // a negative duration gives a result of zero or below.
    return duration == 0.0f ? 0.0f : std::fabs(target - current) / duration;
}

float Utils::CalcMultiplier(Engine::Vector3 current, Engine::Vector3 target, float duration)
{
    return duration == 0.0f ? 0.0f : (target - current).Magnitude() / duration;
}

} // namespace QEV
