/*
 * Runs a subclass's loading routine either in the background or from the scene loader's queue, and
 * keeps the flags that stop the two from loading twice. Both ways go through GetDefaultLoader,
 * which sets loadPrepared and _loading, hands on GetInstruction and then marks the loadable done.
 * If the queue reaches a loadable that is already loading, it gets a routine that only waits. The
 * Load methods call Rearm before they look at _isDone, because disposal sets that flag too.
 */
#include "core/scenes/LoadableObject.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/services/CoroutineHandler.h"
#include "core/utility/EditorBridge.h"
#include "platform/engine/TextCompare.h"
#include "platform/engine/Time.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace QEV {

using SceneManagement::SceneLoaderBase;
using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

namespace {

// Two decimals at most, without trailing zeros ("0.5", "2", "0.12").
std::string ShortDecimal(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text(buffer);
    // "0.50" becomes "0.5", and "2.00" loses its zeros and then the bare point to give "2".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

// To the nearest hundredth; a value exactly halfway goes to the even hundredth.
double Hundredths(double value) { return std::nearbyint(value * 100.0) / 100.0; }

Engine::Routine WaitOn(std::shared_ptr<LoadableObject::WaitUntilDone> wait) { co_yield wait; }

} // namespace

LoadableObject::LoadableObject(std::string identifier)
    : _identifier(std::move(identifier))
{
}

std::string LoadableObject::GetProgressBytesString() const
{
    if (content_length == 0)
        return {};
    // The product is taken in double, since float cannot hold large byte counts exactly. The early
    // return above means that an unknown length gives no text.
    auto loaded = static_cast<int64_t>(static_cast<double>(progress()) * static_cast<double>(content_length));
    return BytesToString(loaded, content_length);
}

std::shared_ptr<Engine::IRoutine> LoadableObject::GetEnumerator()
{
    loadMode = modeLoadForNextScene;
    // A running load must not be started a second time, so the queue is given a wait on it
    // instead.
    if (!_loading)
        return std::make_shared<Engine::Routine>(GetDefaultLoader());
    return std::make_shared<Engine::Routine>(WaitOn(std::make_shared<WaitUntilDone>(shared_from_this())));
}

void LoadableObject::Dispose()
{
    // A load that is running is not stopped here; only the flags change, and waiters see the
    // loadable as done.
    _isDone = true;
    _disposed = true;
}

LoadableObject& LoadableObject::LoadForNextScene()
{
    Rearm();
    if (_isDone) {
        QEVDebugExtensions::Error(QEVDebug::SceneLoader, "LoadableObject already loaded, but you try call LoadForNextScene().");
        return *this;
    }
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadAsync()
{
    Rearm();
    // loadPrepared stays set after a load begins, so repeated calls start nothing new until Rearm
    // clears it.
    if (_isDone || loadPrepared)
        return *this;
    loadMode = modeLoadAsync;
    CoroutineHandler::Start(GetDefaultLoader());
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene()
{
    Rearm();
    if (_isDone) {
        QEVDebugExtensions::Error(QEVDebug::SceneLoader, "LoadableObject already loaded, but you try call LoadOnZeroScene().");
        return *this;
    }
    bool inZeroScene = SceneLoaderBase::GetCurrentSceneName() == SceneLoaderBase::zero_scene;
    // While playing in the zero scene the load is left to the queue. Elsewhere it starts at once
    // and is queued as well, so a switch that comes early waits for the rest of it.
    if (!loadPrepared && (!inZeroScene || !Utility::EditorBridge::isPlaying()))
        LoadAsync();
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

Engine::Routine LoadableObject::GetDefaultLoader()
{
    // The routine keeps its loadable alive, and marks the load as ended however it ends
    // (finished or stopped), so that waiters never wait for a load that no longer runs.
    std::shared_ptr<LoadableObject> self = shared_from_this();
    struct LoadingFlag {
        LoadableObject& owner;
        ~LoadingFlag() { owner._loading = false; }
    };
    _isDone = false;
    loadPrepared = true;
    _loading = true;
    // Declared after self, so it is destroyed first, while the owner is still held.
    LoadingFlag flag { *this };
    co_yield GetInstruction();
    // Rearm may have cleared loadPrepared while the instruction ran; the flag is then left alone
    // and the loadable can be loaded again.
    if (loadPrepared)
        _isDone = true;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames scenes)
{
    if (_isDone)
        return *this;
    auto transition = SceneLoaderBase::GetTransitionHandler();
    // With a transition handler present and a matching target (an empty set matches every scene),
    // the loadable joins the queue directly. Otherwise it becomes an offer, and TryShow queues it
    // later.
    if (transition && (scenes.empty() || scenes.contains(SceneLoaderBase::GetTargetSceneName()))) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        if (dependent_scenes)
            SceneLoaderBase::RemoveOffer(this);
    } else if (!dependent_scenes) {
        // Reached only while dependent_scenes is unset, so calling again with another set replaces
        // the set without adding a second offer.
        SceneLoaderBase::AddOffer(shared_from_this());
    }
    // Assigned last, because the branches above read the old value to tell whether an offer
    // exists.
    dependent_scenes = std::move(scenes);
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll()
{
    if (_isDone)
        return *this;
    // The loadable may be waiting as an offer or already be in the queue, so it is taken out of
    // both.
    SceneLoaderBase::RemoveOffer(this);
    SceneLoaderBase::RemoveLoadable(this);
    dependent_scenes.reset();
    return *this;
}

bool LoadableObject::IsValidURL() const
{
    std::string_view url = _identifier;
    constexpr std::string_view scheme = "https://";
    // The scheme alone is refused, as something must follow it; its letter case does not matter.
    if (url.size() <= scheme.size() || !Engine::EqualsIgnoringCase(url.substr(0, scheme.size()), scheme))
        return false;
    std::string_view rest = url.substr(scheme.size());
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty() || host.front() == '.' || host.front() == ':')
        return false;
    for (char c : url) {
        // The cast is needed because isspace and isalnum are undefined for negative char values,
        // which bytes above 0x7f can be.
        auto u = static_cast<unsigned char>(c);
        if (std::isspace(u) || u < 0x21 || c == '\\')
            return false;
    }
    for (char c : host) {
        auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are let through, so a host name written in UTF-8 passes.
        if (!std::isalnum(u) && c != '-' && c != '.' && c != ':' && c != '[' && c != ']' && c != '@' && c != '_' && u < 0x80)
            return false;
    }
    return true;
}

std::string LoadableObject::BytesToString(int64_t current, int64_t total)
{
    static constexpr const char* units[] { "b", "Kb", "Mb", "Gb" };
    // Unit 0 for an empty total; Gb for anything at or above a gibibyte.
    int unit = 0;
    double scale = 1.0;
    // The total picks the unit for both numbers. For 524288 of 1048576 the loop runs twice, scale
    // ends at 1048576 and the result is "0.5/1 Mb".
    while (unit < 3 && total > 0 && static_cast<double>(total) >= scale * 1024.0) {
        scale *= 1024.0;
        ++unit;
    }
    double now = Hundredths(static_cast<double>(current) / scale);
    double all = Hundredths(static_cast<double>(total) / scale);
    return ShortDecimal(now) + "/" + ShortDecimal(all) + " " + units[unit];
}

OfferReply LoadableObject::TryShow(std::string_view current_scene, std::string_view target_scene)
{
    // Nothing is queued when the scene stays the same. The reply is Skipped even after queuing, so
    // this loadable does not hold back the offers behind it.
    if (current_scene != target_scene && dependent_scenes
        && (dependent_scenes->empty() || dependent_scenes->contains(std::string(target_scene))))
        SceneLoaderBase::AddLoadable(shared_from_this());
    return OfferReply::Skipped;
}

void LoadableObject::Rearm()
{
    if (!_disposed)
        return;
    // All three flags go together: a leftover _isDone or loadPrepared would make LoadAsync return
    // without loading. _loading is left alone, as an earlier load may still be running.
    _disposed = false;
    _isDone = false;
    loadPrepared = false;
}

// ---- LoadableEnumerator ----------------------------------------------------------------------

LoadableObject::LoadableEnumerator::LoadableEnumerator(std::string identifier, std::shared_ptr<Engine::IRoutine> routine)
    : LoadableObject(std::move(identifier))
    , _routine(std::move(routine))
{
}

float LoadableObject::LoadableEnumerator::progress() const
{
    // One cycle lasts about 3.3 s; at 5 s the value is 1.5 mod 1 = 0.5.
    return static_cast<float>(std::fmod(Engine::Time::time() * 0.3, 1.0));
}

Engine::Routine LoadableObject::LoadableEnumerator::GetInstruction()
{
    // Without a routine the instruction ends at once, and the loader then marks the loadable done.
    if (_routine)
        co_yield _routine;
}

// ---- WaitUntilDone -------------------------------------------------------------------------

LoadableObject::WaitUntilDone::WaitUntilDone(std::shared_ptr<LoadableObject> loadable)
    : _loadable(loadable)
{
}

bool LoadableObject::WaitUntilDone::KeepWaiting()
{
    // The weak reference does not keep the loadable alive; if it is destroyed, the wait ends.
    std::shared_ptr<LoadableObject> loadable = _loadable.lock();
    return loadable && !loadable->isDone() && loadable->IsLoading();
}

} // namespace QEV
