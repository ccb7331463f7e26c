/*
 * Runs the tween library around one process-wide State. Make takes an object from its kind's pool
 * or allocates one and gives it to the table, which owns it and is searched by handle. Advance
 * moves the tweens that are not nested by the frame's time, and Settle stops or kills those that
 * finished. Kill moves an object to the graveyard; when the outermost BusyScope closes, it is
 * pooled or destroyed and the table is compacted. Code that walks the table or kills must hold a
 * scope, so that pointers and positions stay valid meanwhile.
 */
#include "platform/tween/Library.h"

#include "platform/engine/Engine.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/IntervalTween.h"
#include "platform/tween/LibraryAnimator.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenLog.h"
#include "platform/tween/TweenTable.h"
#include "platform/tween/ValueTween.h"
#include "platform/tween/VectorTween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Tween {

namespace {

// Relies on Path having the highest value in TweenKind: a kind placed after it would index past
// the pools.
constexpr size_t KindCount = size_t(TweenKind::Path) + 1;

struct State {
    TweenTable table;
    // Killed tweens wait here until no library operation runs.
    std::vector<std::unique_ptr<TweenObject>> graveyard;
    // Reusable objects, by kind.
    std::vector<std::unique_ptr<TweenObject>> pools[KindCount];
    LibrarySettings settings;
    // Room actually made: the configured capacity, or more once the table outgrew it.
    int roomTweens { 0 };
    int roomSequences { 0 };
    // Raised by Make and lowered by Kill; Make compares them with the room to decide when to grow.
    int liveTweens { 0 };
    int liveSequences { 0 };
    // Number of open BusyScopes. While it is above 0, killed tweens stay in memory and the table
    // keeps its order.
    int busyDepth { 0 };
    // Set during the frame pass, so that a callback calling Advance cannot start a second pass
    // inside it.
    bool advancing { false };
    LibraryAnimator animator;
    bool animatorRegistered { false };
};

// Never destroyed: tweens may hold callbacks whose captures must not be torn down after other
// statics at exit.
State& S()
{
    static State* state = new State;
    return *state;
}

const char* LogBehaviourName(LogBehaviour behaviour)
{
    switch (behaviour) {
    case LogBehaviour::Default: return "Default";
    case LogBehaviour::Verbose: return "Verbose";
    case LogBehaviour::ErrorsOnly: return "ErrorsOnly";
    }
    return "Unknown";
}

// Zero is accepted; negative values, infinities and NaN are not.
bool ValidSeconds(float seconds)
{
    return std::isfinite(seconds) && seconds >= 0.0f;
}

// Room in the table, the graveyard and the pools for the tweens the capacity allows, so that
// killing and pooling inside a frame does not allocate.
void MakeRoom(State& s)
{
    const size_t room = size_t(s.roomTweens) + size_t(s.roomSequences);
    if (s.table.Capacity() < room)
        s.table.Reserve(room);
    // One scope may kill all tweens in the table, so the graveyard gets the table's full capacity.
    if (s.graveyard.capacity() < s.table.Capacity())
        s.graveyard.reserve(s.table.Capacity());
    for (size_t kind = 0; kind < KindCount; ++kind) {
        // Any kind but Sequence may make up the whole tween count, so each of those pools gets the
        // full tween room.
        const int limit = TweenKind(kind) == TweenKind::Sequence ? s.roomSequences : s.roomTweens;
        if (s.pools[kind].capacity() < size_t(limit))
            s.pools[kind].reserve(size_t(limit));
    }
}

void OnEngineReset()
{
    // The engine forgot its animators; the library starts over as in a fresh process.
    S().animatorRegistered = false;
    // Reset leaves animatorRegistered alone, so a direct Library::Reset keeps the animator; only
    // the engine's reset clears the flag, and the next Make or Init registers again.
    Library::Reset();
}

} // namespace

void LibraryAnimator::Advance()
{
    Library::Advance();
}

// ---- Settings --------------------------------------------------------------------------------

void Library::Init(bool recycleAllByDefault, std::optional<bool> useSafeMode, LogBehaviour logBehaviour)
{
    State& s = S();
    s.settings.recycleAllByDefault = recycleAllByDefault;
    // Without a value the current safe mode stays as it is.
    if (useSafeMode)
        s.settings.useSafeMode = *useSafeMode;
    s.settings.logBehaviour = logBehaviour;
    s.settings.initialized = true;
    // Set before the message below, so that the new behaviour already applies to it.
    TweenLog::SetBehaviour(logBehaviour);
    TweenLog::Verbose(std::string("initialised: recycling ") + (recycleAllByDefault ? "on" : "off")
        + ", safe mode " + (s.settings.useSafeMode ? "on" : "off") + ", log behaviour "
        + LogBehaviourName(logBehaviour));
    RegisterAnimatorOnce();
}

void Library::SetTweensCapacity(int tweens, int sequences)
{
    if (tweens < 0 || sequences < 0) {
        TweenLog::Error("SetTweensCapacity(" + std::to_string(tweens) + ", " + std::to_string(sequences)
            + "): a capacity cannot be negative; ignored");
        return;
    }
    State& s = S();
    s.settings.tweensCapacity = tweens;
    s.settings.sequencesCapacity = sequences;
    // Room only grows here: after 200, a call with 50 stores 50 in the settings but keeps room for
    // 200.
    s.roomTweens = std::max(s.roomTweens, tweens);
    s.roomSequences = std::max(s.roomSequences, sequences);
    MakeRoom(s);
    TweenLog::Verbose("capacity set to " + std::to_string(tweens) + " tweens and " + std::to_string(sequences)
        + " sequences");
}

LibrarySettings Library::Settings()
{
    return S().settings;
}

// ---- Creation --------------------------------------------------------------------------------

template <class T>
T* Library::Make()
{
    // Returns a tween that is already in the table and counted as live. The raw pointer stays good
    // while the table or graveyard owns the object, so callers finish their setup at once and hand
    // out a handle.
    EnsureInitialized();
    State& s = S();
    constexpr TweenKind kind = T::KindOf;
    auto& pool = s.pools[size_t(kind)];
    std::unique_ptr<TweenObject> object;
    if (!pool.empty()) {
        object = std::move(pool.back());
        pool.pop_back();
    } else {
        object = std::make_unique<T>();
    }
    // The pool is chosen by T::KindOf and filled by the object's own kind, so what comes out of it
    // is a T.
    T* tween = static_cast<T*>(object.get());
    // Set for reused objects too, so the current default applies and not the one from the object's
    // last use.
    tween->SetRecyclable(s.settings.recycleAllByDefault);
    s.table.Insert(std::move(object));

    const bool sequence = kind == TweenKind::Sequence;
    int& live = sequence ? s.liveSequences : s.liveTweens;
    int& room = sequence ? s.roomSequences : s.roomTweens;
    // Brings the configured capacity into effect on the first Make when SetTweensCapacity was not
    // called, and after a Reset has set the room to 0.
    room = std::max(room, sequence ? s.settings.sequencesCapacity : s.settings.tweensCapacity);
    if (++live > room) {
        // Doubling keeps growth rare: with room for 200, the 201st live tween makes room for 400.
        // The max covers a room of 0, where doubling would stay at 0.
        room = std::max(live, room * 2);
        TweenLog::Verbose("more " + std::string(sequence ? "sequences" : "tweens") + " than the capacity: room made for "
            + std::to_string(s.roomTweens) + " tweens and " + std::to_string(s.roomSequences) + " sequences");
    }
    MakeRoom(s);
    RegisterAnimatorOnce();
    return tween;
}

// The kinds made outside this file (MoveTweens).
template VectorTween* Library::Make<VectorTween>();
template PathTween* Library::Make<PathTween>();

// Arguments are checked before Make, so a refused call returns an empty handle and leaves neither
// a table entry nor a changed count.
TweenHandle Library::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration)
{
    if (!getter || !setter) {
        TweenLog::Error("To needs a getter and a setter; no tween made");
        return {};
    }
    if (!ValidSeconds(duration)) {
        TweenLog::Error("To with a negative or non-finite duration; no tween made");
        return {};
    }
    ValueTween* tween = Make<ValueTween>();
    tween->Setup(std::move(getter), std::move(setter), endValue, duration);
    return tween->Handle();
}

TweenHandle Library::Value(float from, float to, float duration, std::function<void(float)> onValue)
{
    if (!onValue) {
        TweenLog::Error("Value needs a callback for the values; no tween made");
        return {};
    }
    if (!ValidSeconds(duration)) {
        TweenLog::Error("Value with a negative or non-finite duration; no tween made");
        return {};
    }
    ValueTween* tween = Make<ValueTween>();
    tween->Setup(from, to, duration, std::move(onValue));
    return tween->Handle();
}

TweenHandle Library::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale)
{
    if (!callback) {
        TweenLog::Error("DelayedCall needs a callback; no tween made");
        return {};
    }
    if (!ValidSeconds(seconds)) {
        TweenLog::Error("DelayedCall with a negative or non-finite delay; no tween made");
        return {};
    }
    IntervalTween* tween = Make<IntervalTween>();
    tween->Setup(seconds);
    // Decides which clock Advance uses for this tween: the unscaled one when the time scale is
    // ignored.
    tween->SetIndependentUpdate(ignoreTimeScale);
    tween->SetCallback(TweenCallback::Complete, std::move(callback));
    return tween->Handle();
}

SequenceHandle Library::Sequence()
{
    Tween::Sequence* sequence = Make<Tween::Sequence>();
    // Keeps the sequence's own time even, so it does not bend the eases of the tweens inside it.
    sequence->SetEase(Ease::Linear);
    return SequenceHandle(sequence->Handle());
}

// Tells two cases apart: a null target is logged as an error, while a target that has since died
// is only a warning. Both make no tween.
bool Library::AcceptsTarget(TweenTarget target, const char* operation)
{
    if (target.id.IsNull()) {
        TweenLog::Error(std::string(operation) + " with a null target; no tween made");
        return false;
    }
    if (!Engine::ObjectRegistry::IsAlive(target.id)) {
        TweenLog::Warning(std::string(operation) + " on a target that is gone; no tween made");
        return false;
    }
    return true;
}

TweenHandle Library::To(TweenTarget target, std::function<float()> getter, std::function<void(float)> setter,
    float endValue, float duration)
{
    if (!AcceptsTarget(target, "To"))
        return {};
    // The link ends the tween with its target: once the object is gone, Advance or FindLive kills
    // the tween without calling OnKill.
    return To(std::move(getter), std::move(setter), endValue, duration).SetLink(target.id);
}

TweenHandle Library::Value(TweenTarget target, float from, float to, float duration, std::function<void(float)> onValue)
{
    if (!AcceptsTarget(target, "Value"))
        return {};
    return Value(from, to, duration, std::move(onValue)).SetLink(target.id);
}

TweenHandle Library::DelayedCall(TweenTarget target, float seconds, std::function<void()> callback, bool ignoreTimeScale)
{
    if (!AcceptsTarget(target, "DelayedCall"))
        return {};
    return DelayedCall(seconds, std::move(callback), ignoreTimeScale).SetLink(target.id);
}

// ---- All tweens ------------------------------------------------------------------------------

int Library::PauseAll()
{
    BusyScope scope; // tweens found with a dead link die here; the order stays put
    const std::vector<TweenHandle>& order = S().table.Order();
    // OnPause callbacks may make tweens: those are not paused by this call.
    const size_t count = order.size();
    int paused = 0;
    // Walked by index, as a callback may add tweens and so move the vector's storage, which would
    // break iterators.
    for (size_t i = 0; i < count; ++i) {
        TweenObject* tween = FindLive(order[i]);
        // Nested tweens are skipped here and in the walks below; their root stands for them.
        if (tween && !tween->IsNested() && tween->IsPlaying()) {
            tween->SetPlaying(false);
            ++paused;
            // A finished tween that is still marked as playing is stopped and counted, but its
            // pause callbacks are not called.
            if (!tween->IsComplete())
                tween->CallPauseCallbacks();
        }
    }
    return paused;
}

std::vector<TweenHandle> Library::PausedTweens()
{
    BusyScope scope; // tweens found with a dead link die here; the order stays put
    std::vector<TweenHandle> paused;
    for (TweenHandle handle : S().table.Order()) {
        TweenObject* tween = FindLive(handle);
        // Settle also stops finished tweens that are kept alive; the completeness test keeps them
        // from being listed as paused.
        if (tween && !tween->IsNested() && !tween->IsPlaying() && !tween->IsComplete())
            paused.push_back(handle);
    }
    return paused;
}

std::vector<TweenHandle> Library::PlayingTweens()
{
    BusyScope scope; // tweens found with a dead link die here; the order stays put
    std::vector<TweenHandle> playing;
    for (TweenHandle handle : S().table.Order()) {
        TweenObject* tween = FindLive(handle);
        if (tween && !tween->IsNested() && tween->IsPlaying())
            playing.push_back(handle);
    }
    return playing;
}

void Library::KillAll()
{
    BusyScope scope;
    const std::vector<TweenHandle>& order = S().table.Order();
    // Tweens made by OnKill callbacks during this call live on.
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        TweenObject* tween = FindLive(order[i]);
        // Takes the parts of a sequence along through KillParts, which is why nested tweens are
        // passed over above.
        if (tween && !tween->IsNested())
            Kill(*tween, KillMode::WithCallbacks);
    }
}

int Library::TotalActive()
{
    BusyScope scope; // tweens found with a dead link die here; the order stays put
    int count = 0;
    for (TweenHandle handle : S().table.Order()) {
        const TweenObject* tween = FindLive(handle);
        // Adds 1 or 0. Paused tweens count, and so do finished ones that were not killed.
        count += tween && !tween->IsNested();
    }
    return count;
}

int Library::TotalPlaying()
{
    BusyScope scope; // tweens found with a dead link die here; the order stays put
    int count = 0;
    for (TweenHandle handle : S().table.Order()) {
        const TweenObject* tween = FindLive(handle);
        count += tween && !tween->IsNested() && tween->IsPlaying();
    }
    return count;
}

// ---- Frame -----------------------------------------------------------------------------------

void Library::Advance()
{
    State& s = S();
    if (s.advancing) {
        TweenLog::Error("Advance called from inside an advance; ignored");
        return;
    }
    // Both times are read once, so all tweens in this pass move by the same frame.
    const double scaled = Engine::Time::deltaTime();
    const double unscaled = Engine::Time::unscaledDeltaTime();
    BusyScope scope;
    s.advancing = true;
    // The length is taken first: tweens created during the pass wait for the next frame.
    const std::vector<TweenHandle>& order = s.table.Order();
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        TweenObject* tween = s.table.Find(order[i]);
        // Find is enough here, as nested tweens are passed over and a root's links are its own.
        // CheckLinks runs only for a dead link; it kills the tween and returns false.
        if (!tween || tween->IsNested() || (!tween->LinksAlive() && !CheckLinks(*tween)))
            continue;
        if (!tween->IsPlaying() || tween->IsComplete())
            continue;
        const double dt = tween->IndependentUpdate() ? unscaled : scaled;
        // Skips a frame without time, such as one with time scale 0, and also a NaN.
        if (!(dt > 0.0))
            continue;
        tween->RenderTo(tween->Clock() + dt, RenderMode::Normal);
        // A callback inside RenderTo may have killed the tween. The open scope keeps the object in
        // the graveyard, so the reference still holds and Settle sees that it is killed.
        Settle(*tween);
    }
    s.advancing = false;
}

// Drops all tweens, pools and settings without calling OnKill. It is refused while a scope is
// open, because the objects in use would be destroyed under their callers.
void Library::Reset()
{
    State& s = S();
    if (s.busyDepth > 0) {
        TweenLog::Error("Reset called from inside a tween operation; ignored");
        return;
    }
    // Raised by hand instead of by a BusyScope: library calls made while captures are destroyed
    // then count as nested, and no closing scope refills the pools that are being emptied.
    ++s.busyDepth;
    std::vector<std::unique_ptr<TweenObject>> all = s.table.TakeAll();
    // All are marked before the first is destroyed, so none still passes for alive while the
    // others go.
    for (auto& tween : all)
        tween->MarkKilled();
    all.clear();
    s.graveyard.clear();
    for (auto& pool : s.pools)
        pool.clear();
    --s.busyDepth;
    s.settings = {};
    s.roomTweens = s.roomSequences = 0;
    s.liveTweens = s.liveSequences = 0;
    TweenLog::SetBehaviour(s.settings.logBehaviour);
}

// ---- Internals -------------------------------------------------------------------------------

Library::BusyScope::BusyScope()
{
    ++S().busyDepth;
}

Library::BusyScope::~BusyScope()
{
    State& s = S();
    // A nested scope only counts down; the cleanup is left to the outermost one.
    if (s.busyDepth > 1) {
        --s.busyDepth;
        return;
    }
    // Outermost operation done: nothing runs inside a tween any more. Destruction of a
    // callback's captures may call back into the library; that stays inside this scope.
    while (!s.graveyard.empty()) {
        // Taken out of the list before it is touched, since releasing its callbacks may kill
        // further tweens and push them onto the same vector. The loop then picks those up as well.
        std::unique_ptr<TweenObject> tween = std::move(s.graveyard.back());
        s.graveyard.pop_back();
        const size_t kind = size_t(tween->Kind());
        const int limit = tween->Kind() == TweenKind::Sequence ? s.roomSequences : s.roomTweens;
        // The limit matches what MakeRoom reserved, so the push stays within capacity; surplus or
        // non-recyclable objects are destroyed.
        if (tween->Recyclable() && s.pools[kind].size() < size_t(limit)) {
            tween->ResetForReuse();
            s.pools[kind].push_back(std::move(tween));
        }
        tween.reset();
    }
    // Compacting moves positions in the order, so it waits until no walk is in progress.
    s.table.Compact();
    // Lowered last: until here a scope opened by a destructor sees depth 2 and does not start a
    // second cleanup.
    --s.busyDepth;
}

TweenObject* Library::Find(TweenHandle handle)
{
    return S().table.Find(handle);
}

// Like Find, but also null when the links of the tween's root are dead. For a tween two sequences
// deep it climbs both parents, checks the outermost and, if its link is gone, kills the whole
// tree. A lookup can therefore kill, so callers walking the table hold a scope.
TweenObject* Library::FindLive(TweenHandle handle)
{
    TweenObject* tween = Find(handle);
    if (!tween)
        return nullptr;
    TweenObject* root = tween;
    while (TweenObject* parent = Find(root->Parent()))
        root = parent;
    if (root->LinksAlive())
        return tween;
    BusyScope scope;
    CheckLinks(*root);
    return nullptr;
}

TweenObject* Library::FindFor(TweenHandle handle, const char* operation)
{
    TweenObject* tween = FindLive(handle);
    // Decided before the text is built, so the common quiet case makes no string. Without safe
    // mode the message is a warning; with it, it appears only under Verbose.
    const bool quiet = S().settings.useSafeMode && TweenLog::Behaviour() != LogBehaviour::Verbose;
    if (!tween && !quiet) {
        std::string text = std::string(operation) + " on a tween that is not active; ignored";
        if (S().settings.useSafeMode)
            TweenLog::Verbose(text);
        else
            TweenLog::Warning(text);
    }
    return tween;
}

void Library::Kill(TweenObject& tween, KillMode mode)
{
    if (tween.IsKilled())
        return;
    State& s = S();
    BusyScope scope;
    // Marked before anything else, so that a Kill reached again from its parts or from OnKill
    // returns at once.
    tween.MarkKilled();
    tween.KillParts();
    std::unique_ptr<TweenObject> owned = s.table.Remove(tween.Handle());
    if (!owned)
        return;
    // Counted down only after the table has given the object up, so one tween lowers its count
    // once.
    --(tween.Kind() == TweenKind::Sequence ? s.liveSequences : s.liveTweens);
    s.graveyard.push_back(std::move(owned));
    // The object lives on in the graveyard until this scope ends, so OnKill may run safely.
    if (mode == KillMode::WithCallbacks)
        tween.CallKillCallback();
}

// Climbs to the outermost parent first, because a part cannot be taken out alone here: the whole
// tree goes, and OnKill is not called.
void Library::KillTree(TweenObject& tween)
{
    TweenObject* root = &tween;
    while (TweenObject* parent = Find(root->Parent()))
        root = parent;
    Kill(*root, KillMode::Silent);
}

// After false the tween is killed; the reference stays usable only while the caller holds a
// BusyScope, as Advance and FindLive do.
bool Library::CheckLinks(TweenObject& tween)
{
    if (tween.LinksAlive())
        return true;
    TweenLog::Verbose("a tween's linked object is gone; the tween is killed");
    Kill(tween, KillMode::Silent);
    return false;
}

// Called after a render. A finished tween is stopped, then killed with its OnKill if it has
// AutoKill; otherwise it stays in the table, complete and not playing, and its handle still finds
// it.
void Library::Settle(TweenObject& tween)
{
    if (tween.IsKilled() || !tween.IsComplete())
        return;
    tween.SetPlaying(false);
    if (tween.AutoKill())
        Kill(tween, KillMode::WithCallbacks);
}

// Lets the library be used without Init: the first Make accepts the settings as they stand. A
// later Init still overwrites them.
void Library::EnsureInitialized()
{
    State& s = S();
    if (s.settings.initialized)
        return;
    s.settings.initialized = true;
    TweenLog::Verbose("initialised with the default settings");
}

void Library::RegisterAnimatorOnce()
{
    State& s = S();
    if (s.animatorRegistered)
        return;
    s.animatorRegistered = true;
    Engine::RegisterResetHandler(&OnEngineReset);
    // The engine is given a pointer into State, which stays valid because State is not destroyed.
    Engine::RegisterAnimator(&s.animator);
}

} // namespace Tween
