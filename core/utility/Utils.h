#pragma once
// General static utilities of the framework: platform forwarders, exception logging, MD5,
// stored time stamps, random picks and shuffles, enumeration names, array copies and small text
// helpers. Stateless apart from the clock override used by tests. Main thread only.
#include <algorithm>
#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <optional>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/utility/Delegate.h"
#include "core/utility/EnumNames.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"

namespace Engine {
class Animator;
}

namespace UI {
class CanvasGroup;
}

namespace QEV {

// An object with children reached by index (a Transform).
template <class C>
concept ChildContainer = requires(const C& container, std::size_t index) {
    { container.ChildCount() } -> std::convertible_to<std::size_t>;
    container.GetChild(index);
};

class Utils {
public:
    // ---- Platform ---------------------------------------------------------------------------
    static bool isEditor();
    static Engine::RuntimePlatform GetTargetPlatform();
    static std::string GetApplicationBundle(Engine::RuntimePlatform platform);

    // ---- Errors -----------------------------------------------------------------------------
    // Logs "<prefix> <short type name> - <message>" as an exception line (CatchedException).
    static void LogException(const std::exception& error, std::string_view prefix);
    // The same for the exception being handled; call it inside a catch block. Errors that are not
    // std::exception are named by their type ("int", ...) and have an empty message.
    static void LogCurrentException(std::string_view prefix);
    // The unqualified class name: no namespaces, no template arguments.
    static std::string ShortTypeName(const std::exception& error);
    static std::string ShortTypeName(const std::type_info& type);

    // ---- Hashing ----------------------------------------------------------------------------
    // MD5 of the text's bytes (UTF-8) as 32 lower-case hex digits. A checksum, not a protection.
    static std::string Md5Sum(std::string_view text);

    // ---- Time stamps ------------------------------------------------------------------------
    // 100 ns ticks; sys_time is UTC, local_time the wall clock of the process's time zone (TZ).
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    using UtcTime = std::chrono::sys_time<Ticks>;
    using LocalTime = std::chrono::local_time<Ticks>;

    // The current time: the system clock unless a test has set one.
    static UtcTime UtcNow();
    static LocalTime Now();
    // Sets the clock for tests; nullopt returns to the system clock.
    static void SetUtcNowForTests(std::optional<UtcTime> now);

    static UtcTime ToUtc(LocalTime local);
    static LocalTime ToLocal(UtcTime utc);

    // The stored form of a local time: the time converted to UTC, in ticks since
    // 0001-01-01 00:00:00, with bit 63 set (a local time), as a signed decimal.
    static std::string EncodeTimeStamp(LocalTime local);
    // The local time of a stored form; nullopt when the text is not one.
    static std::optional<LocalTime> DecodeTimeStamp(std::string_view text);

    // True when the current local time is strictly later than the time stored under the key plus
    // the delay. A missing or unreadable stored time answers the default.
    static bool HasTimePassed(std::string_view key, int delayDays, bool defaultValue);
    static bool HasTimePassed(std::string_view key, Ticks delay, bool defaultValue);

    // ---- Stored values saved on the next frame (UtilsDeferred.cpp) ---------------------------
    // The stored preference "UID"; when missing, a new random identifier (36 characters,
    // 8-4-4-4-12 lower-case hex) is stored and a save is queued (NextFrameCall::SavePrefs).
    static std::string GetUID();
    // Stores the current local time under the key as a time stamp and queues a save.
    static void SetCurrentTimeToPref(std::string_view key);
    // A routine that fades the group's alpha to the target (clamped to 0..1) in `duration`
    // unscaled seconds, at once for 0 or below. With toggle_object it activates the object for a
    // target above 0.99 first, and deactivates it at the end for a target below 0.01. Then the
    // callback runs; a group destroyed meanwhile ends it without one. Run it on a routine host.
    static Engine::Routine FadeAction(UI::CanvasGroup* group, float target, float duration,
        Delegate<void()> callback = {}, bool toggle_object = false);

    // ---- Random -----------------------------------------------------------------------------
    static bool RandomBool();

    // The element at a uniform random index. Throws std::invalid_argument
    // "Get Random Element from empty list" for an empty list.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> GetRandomElement(const List& list)
    {
        int count = CheckedCount(list);
        return std::ranges::begin(list)[Engine::Random::Range(0, count)];
    }

    // Starts at a uniform random index and walks forward with wrap-around to the first element
    // the predicate accepts; the start index when none does. Throws as above for an empty list.
    template <std::ranges::random_access_range List, class Predicate>
        requires std::same_as<std::invoke_result_t<Predicate&, const std::ranges::range_value_t<List>&>, bool>
    static int GetRandomIndex(const List& list, Predicate predicate)
    {
        int count = CheckedCount(list);
        int start = Engine::Random::Range(0, count);
        auto first = std::ranges::begin(list);
        for (int step = 0; step < count; ++step) {
            int index = (start + step) % count;
            if (predicate(first[index]))
                return index;
        }
        return start;
    }

    // The element at GetRandomIndex (throws as above for an empty list).
    template <std::ranges::random_access_range List, class Predicate>
        requires std::same_as<std::invoke_result_t<Predicate&, const std::ranges::range_value_t<List>&>, bool>
    static std::ranges::range_value_t<List> GetRandomElement(const List& list, Predicate predicate)
    {
        return std::ranges::begin(list)[GetRandomIndex(list, predicate)];
    }

    // Starts at a uniform random child and walks forward with wrap-around, answering the first
    // non-null result of the selector; null (an empty result) without children or after a full
    // pass.
    template <ChildContainer Container, class Selector>
    static auto GetRandomElement(const Container& container, Selector selector)
        -> std::invoke_result_t<Selector&, decltype(container.GetChild(std::size_t {}))>
    {
        using Result = std::invoke_result_t<Selector&, decltype(container.GetChild(std::size_t {}))>;
        std::size_t count = container.ChildCount();
        if (count == 0)
            return Result {};
        std::size_t start = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(count)));
        for (std::size_t step = 0; step < count; ++step) {
            Result result = selector(container.GetChild((start + step) % count));
            if (result)
                return result;
        }
        return Result {};
    }

    template <DeclaredEnum E>
    static E GetRandomEnum()
    {
        return EnumNames::ValueAt<E>(static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(EnumNames::Count<E>()))));
    }

    // Fisher-Yates from the end, in place.
    template <class List>
    static void ShuffleThis(List& list)
    {
        int n = static_cast<int>(std::size(list));
        if (n < 2)
            return;
        while (true) {
            int k = Engine::Random::Range(0, n);
            using std::swap;
            swap(list[n - 1], list[k]);
            if (n == 1)
                break;
            --n;
        }
    }

    // Shuffles a copy when create_copy is set, else the list itself; answers the shuffled list.
    template <class List>
    static List Shuffle(List& list, bool create_copy)
    {
        if (create_copy) {
            List copy = list;
            ShuffleThis(copy);
            return copy;
        }
        ShuffleThis(list);
        return list;
    }

    // ---- Enumerations -----------------------------------------------------------------------
    // The value whose name matches the text, ignoring case; the default otherwise.
    template <DeclaredEnum E>
    static E ToEnum(std::string_view text, E defaultValue)
    {
        E value = defaultValue;
        return EnumNames::TryParse(text, value) ? value : defaultValue;
    }

    // Adds the value's name to a set of texts.
    template <class Set, DeclaredEnum E>
    static void Add(Set& set, E value)
    {
        set.insert(EnumNames::ToString(value));
    }

    // ---- Copies -----------------------------------------------------------------------------
    template <class T>
    static std::vector<T> CopyArray(const std::vector<T>& array) { return array; }
    template <class T>
    static std::vector<T> CopyList(const std::vector<T>& list) { return list; }

    // A new array one longer, with the element last.
    template <class T>
    static std::vector<T> CopyAndAddToEnd(const std::vector<T>& array, std::type_identity_t<T> element)
    {
        std::vector<T> copy;
        copy.reserve(array.size() + 1);
        copy.insert(copy.end(), array.begin(), array.end());
        copy.push_back(std::move(element));
        return copy;
    }

    // A new array without the element at the index; a plain copy for an index outside it.
    template <class T>
    static std::vector<T> CopyAndRemoveAt(const std::vector<T>& array, int index)
    {
        std::vector<T> copy = array;
        if (index >= 0 && static_cast<std::size_t>(index) < copy.size())
            copy.erase(copy.begin() + index);
        return copy;
    }

    // ---- Text -------------------------------------------------------------------------------
    // "Length = <count>" on the first line, then "<index>:\t<element>" per element (lists) or
    // "<key>:\t<value>" per entry (dictionaries). Every line ends with "\n".
    template <std::ranges::input_range Sequence>
    static std::string ConvertToString(const Sequence& sequence)
    {
        std::string text = "Length = " + std::to_string(std::ranges::size(sequence)) + "\n";
        if constexpr (requires { typename Sequence::mapped_type; }) {
            for (const auto& [key, value] : sequence)
                text += ToText(key) + ":\t" + ToText(value) + "\n";
        } else {
            text += EnumerableToString(sequence);
        }
        return text;
    }

    // "<index>:\t<element>" per element, each line ending with "\n"; a key-value pair prints as
    // "[<key>, <value>]".
    template <std::ranges::input_range Sequence>
    static std::string EnumerableToString(const Sequence& sequence)
    {
        std::string text;
        std::size_t index = 0;
        for (const auto& element : sequence)
            text += std::to_string(index++) + ":\t" + ToText(element) + "\n";
        return text;
    }

    // The text of a value as the text helpers print it.
    template <class T>
    static std::string ToText(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_pointer_v<T> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>) {
            return value ? std::string(value) : std::string();
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (DeclaredEnum<T>) {
            return EnumNames::ToString(value);
        } else if constexpr (requires { value.first; value.second; }) {
            return "[" + ToText(value.first) + ", " + ToText(value.second) + "]";
        } else {
            std::ostringstream stream;
            stream << value;
            return stream.str();
        }
    }

    // Removes every numeric character reference: each "&#" together with everything up to and
    // including the next ";". A "&#" without a later ";" is kept with the rest of the text.
    static std::string UnencodeHtml(std::string_view text);

    // ---- Maths ------------------------------------------------------------------------------
    // The main camera's aspect clamped to [lo, hi] of the two ratios and mapped to [0, 1];
    // 0 without a main camera (or when the two ratios are equal).
    static float GetAspectDelta(float aspectA, float aspectB);
    // The length in seconds of the animator's first clip of that name; else an error and 0.
    static float GetClipLength(const Engine::Animator* animator, std::string_view clipName);
    // |target - current| / duration; 0 when the duration is 0.
    static float CalcMultiplier(float current, float target, float duration);
    // The same with the length of the difference.
    static float CalcMultiplier(Engine::Vector3 current, Engine::Vector3 target, float duration);

    // ---- Records ----------------------------------------------------------------------------
    // A record of the type with its defaults. Saving an asset is an editor operation: nothing is
    // written.
    template <class T>
    static T CreateScriptableAsset(std::string_view path, bool save)
    {
        (void)path;
        (void)save;
        return T {};
    }

private:
    template <class List>
    static int CheckedCount(const List& list)
    {
        auto count = std::ranges::size(list);
        if (count == 0)
            throw std::invalid_argument("Get Random Element from empty list");
        return static_cast<int>(count);
    }
};

} // namespace QEV
