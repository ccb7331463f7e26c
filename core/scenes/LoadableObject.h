#pragma once
// LoadableObject: base of the framework's loadable resources. A subclass gives its own loading
// routine (GetInstruction) and fills progress and content_length while it runs. A loadable can
// load at once in the background (LoadAsync), be queued into the next scene switch
// (LoadForNextScene), into the first switch out of "InitScene" (LoadOnZeroScene), or be needed
// only for certain target scenes (SetNecessaryFor), in which case it is a scene offer of priority
// 40 that queues itself when such a scene is the target (and always answers Skipped).
//
// isDone means "finished": loaded, or disposed (removed from the queue). IsLoaded tells a load
// that ran to its end apart from a disposal; a disposed loadable may be loaded again.
// Always made with std::make_shared (it hands itself to the loader). Main thread only.
#include "core/scenes/ILoadable.h"
#include "core/scenes/ISceneOffer.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace QEV {

class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
public:
    class LoadableEnumerator;
    class WaitUntilDone;

    static constexpr uint8_t modeNotLoad = 0;
    static constexpr uint8_t modeLoadAsync = 1;
    static constexpr uint8_t modeLoadForNextScene = 2;

    explicit LoadableObject(std::string identifier);

    // ---- ILoadable ----------------------------------------------------------------------------
    std::string identifier() const override { return _identifier; }
    void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }
    bool isDone() const override { return _isDone; }
    float progress() const override = 0;
    std::string GetProgressBytesString() const override;
    std::shared_ptr<Engine::IRoutine> GetEnumerator() override;
    // Marks it done (and disposed).
    void Dispose() override;

    // ---- Loading ------------------------------------------------------------------------------
    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    LoadableObject& LoadAsync();
    LoadableObject& LoadOnZeroScene();
    // Runs GetInstruction to its end and then marks the loadable done.
    Engine::Routine GetDefaultLoader();
    LoadableObject& SetNecessaryFor(SceneNames scenes);
    LoadableObject& ClearNecessaryAll();
    bool IsValidURL() const;

    // A load ran to its end and was not disposed since.
    bool IsLoaded() const { return _isDone && !_disposed; }
    bool IsDisposed() const { return _disposed; }
    // The loader routine runs now.
    bool IsLoading() const { return _loading; }

    // "<current>/<total> <unit>": b, Kb, Mb or Gb, at most two decimals.
    static std::string BytesToString(int64_t current, int64_t total);

    // ---- ISceneOffer --------------------------------------------------------------------------
    bool IsEmpty() override { return false; }
    bool IsValid() override { return !_isDone && dependent_scenes.has_value(); }
    int priority() override { return 40; }
    OfferReply TryShow(std::string_view current_scene, std::string_view target_scene) override;
    const SceneNames* ScenesList() override { return dependent_scenes ? &*dependent_scenes : nullptr; }
    std::optional<std::string> OfferScene() override { return std::nullopt; }

    uint8_t loadMode { modeNotLoad };
    bool loadPrepared { false };
    // Null: not registered as an offer; empty: needed for every scene.
    std::optional<SceneNames> dependent_scenes;
    int64_t content_length { 0 };

protected:
    // The subclass's own loading routine.
    virtual Engine::Routine GetInstruction() = 0;
    // For subclasses that end a failed load themselves.
    void SetDone(bool done) { _isDone = done; }

private:
    // Clears a disposal so that the loadable can load again.
    void Rearm();

    std::string _identifier;
    bool _isDone { false };
    bool _disposed { false };
    bool _loading { false };
};

// Wraps a given routine with an identifier; its progress is a placeholder that cycles.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
public:
    LoadableEnumerator(std::string identifier, std::shared_ptr<Engine::IRoutine> routine);
    float progress() const override;

protected:
    Engine::Routine GetInstruction() override;

private:
    std::shared_ptr<Engine::IRoutine> _routine;
};

// Keeps waiting while its loadable is not done and its load still runs (a load that ended
// without finishing, or was stopped, does not hold the waiter for ever).
class LoadableObject::WaitUntilDone final : public Engine::CustomWait {
public:
    explicit WaitUntilDone(std::shared_ptr<LoadableObject> loadable);
    bool KeepWaiting() override;

private:
    std::weak_ptr<LoadableObject> _loadable;
};

} // namespace QEV
