#pragma once
// The tween library: creation, the table of live tweens, settings, and the per-frame advance.
// Static; main thread only.
//
// Every tween plays on creation and advances once per frame, in creation order, by
// Engine::Time::deltaTime() (or unscaledDeltaTime() when set independent). A tween created during
// an advance starts advancing in the next frame; one killed during it is not advanced further.
// Killed tweens are destroyed (or pooled) only when no library operation is running, so callbacks
// may create and kill tweens freely, their own included.
//
// The library hooks into the frame loop as an animator (Engine::RegisterAnimator) on Init and on
// the first creation; Advance is also public so that tests can step it by hand.
#include "platform/tween/LibrarySettings.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTarget.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace Tween {

class TweenObject;

class Library {
public:
    // Settings. useSafeMode: nullopt keeps the current value. Calling Init again re-applies.
    static void Init(bool recycleAllByDefault, std::optional<bool> useSafeMode, LogBehaviour logBehaviour);
    // Preallocates room for this many tweens and sequences; negative numbers are refused.
    static void SetTweensCapacity(int tweens, int sequences);
    static LibrarySettings Settings();

    // Creation. A missing getter or setter, or a duration that is negative or not finite, is
    // refused with an error and answers a null handle.
    // A value tween from the getter's value at its start to endValue.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    // A value tween from `from` to `to`, handing every value to onValue.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls callback after the given seconds, by default in real time.
    static TweenHandle DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = true);
    static SequenceHandle Sequence();

    // The same, made on a target: the tween links to it and dies with it (see TweenTarget). A
    // null target, or one that is already gone, is refused with a log line (null handle).
    static TweenHandle To(TweenTarget target, std::function<float()> getter, std::function<void(float)> setter,
        float endValue, float duration);
    static TweenHandle Value(TweenTarget target, float from, float to, float duration, std::function<void(float)> onValue);
    static TweenHandle DelayedCall(TweenTarget target, float seconds, std::function<void()> callback,
        bool ignoreTimeScale = true);
    // A tween of a value of a component (or of any engine object): getter and setter take the
    // target itself, resolved from its id at every call, so no pointer to it is kept. Member
    // functions fit: Library::To(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, 0.0f, 0.5f).
    template <class T>
    static TweenHandle To(T& target, std::type_identity_t<std::function<float(const T&)>> getter,
        std::type_identity_t<std::function<void(T&, float)>> setter, float endValue, float duration);

    // All tweens (a tween inside a sequence counts with its sequence).
    // Pauses every playing tween; answers how many it paused.
    static int PauseAll();
    // Every tween now paused (alive, not playing, not complete), in creation order.
    static std::vector<TweenHandle> PausedTweens();
    // Every tween now playing, in creation order.
    static std::vector<TweenHandle> PlayingTweens();
    static void Play(TweenHandle tween) { tween.Play(); }
    // Kills every tween, running their OnKill callbacks.
    static void KillAll();
    static int TotalActive();
    static int TotalPlaying();

    // One frame: advances every tween. The frame loop calls it (through the animator).
    static void Advance();

    // Drops every tween without callbacks and restores the default settings (tests). Refused
    // from inside a tween callback.
    static void Reset();

private:
    friend struct TweenHandle;
    friend struct SequenceHandle;
    friend class TweenObject;
    friend class Sequence;
    friend class MoveTweens;

    enum class KillMode { WithCallbacks, Silent };

    // Holds off destruction of killed tweens until the outermost operation ends.
    class BusyScope {
    public:
        BusyScope();
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
    };

    static TweenObject* Find(TweenHandle handle);
    // Find, but a tween whose link (or that of its sequence or any part of it) is gone is killed
    // silently here and answers null: handles read dead as soon as the object is gone.
    static TweenObject* FindLive(TweenHandle handle);
    // Find for an operation named `operation`: a dead handle is reported as safe mode says.
    static TweenObject* FindFor(TweenHandle handle, const char* operation);
    static void Kill(TweenObject& tween, KillMode mode);
    // Kills the outermost sequence holding the tween (or the tween itself), without callbacks.
    static void KillTree(TweenObject& tween);
    // Kills the tween without callbacks when its link died; answers whether it lives on.
    static bool CheckLinks(TweenObject& tween);
    // After a top-level tween moved: a complete one stops, and dies when it autokills.
    static void Settle(TweenObject& tween);
    static void EnsureInitialized();
    static void RegisterAnimatorOnce();
    static TweenHandle Adopt(TweenObject* tween);
    template <class T>
    static T* Make();
    // False (with a log line) when a tween cannot be made on the target.
    static bool AcceptsTarget(TweenTarget target, const char* operation);
};

template <class T>
TweenHandle Library::To(T& target, std::type_identity_t<std::function<float(const T&)>> getter,
    std::type_identity_t<std::function<void(T&, float)>> setter, float endValue, float duration)
{
    static_assert(std::is_base_of_v<Engine::EngineObject, T>, "a tween target is an engine object");
    const Engine::ObjectId id = target.GetObjectId();
    if (!getter || !setter)
        return To(TweenTarget(id), nullptr, nullptr, endValue, duration);
    // The tween checks its link before each call, so the object resolves here; the checks below
    // only keep a stale id from ever being dereferenced.
    auto resolve = [id] { return static_cast<T*>(Engine::ObjectRegistry::Resolve(id)); };
    return To(
        TweenTarget(id),
        [resolve, getter = std::move(getter)] {
            const T* object = resolve();
            return object ? getter(*object) : 0.0f;
        },
        [resolve, setter = std::move(setter)](float value) {
            if (T* object = resolve())
                setter(*object, value);
        },
        endValue, duration);
}

} // namespace Tween
