/*
 * Keeps the build list, the loaded scenes and the pending requests in one process-wide state, and
 * carries out scene changes in a fixed order. Load and unload requests are only appended to a
 * list; AdvanceLoads steps that list and hands requests whose turn has come to ActivateLoad or
 * CarryOutUnload. LoadSceneNow skips the list and calls ActivateLoad directly, so it first checks
 * that no builder runs and no scene is being emptied. Hooks and callbacks run in the middle of
 * these steps and may call back in, which is why the code copies entries, compares handles and
 * re-checks conditions.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/ExceptionText.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

// The one maker of scenes (Scene's constructor is private).
struct SceneFactory {
    // The caller owns the result and wraps it in a unique_ptr at once.
    static Scene* Make(std::string name, int buildIndex, bool persistent, bool loaded)
    {
        auto* scene = new Scene(std::move(name), buildIndex, persistent);
        scene->_loaded = loaded;
        return scene;
    }
    static void SetLoaded(Scene& scene, bool loaded) { scene._loaded = loaded; }
};

namespace {

constexpr float kActivationProgress = 0.9f;
const char* const kPersistentSceneName = "DontDestroyOnLoad";
const char* const kInitialSceneName = "Untitled";

struct BuildEntry {
    std::string name;
    SceneManager::Builder builder;
};

struct Request {
    enum class Kind { Load, Unload };
    Kind kind { Kind::Load };
    // Shared with the caller of the async forms, who may keep it after the request has left the
    // list.
    std::shared_ptr<AsyncOperation> operation;
    int buildIndex { -1 };
    LoadSceneMode mode { LoadSceneMode::Single };
    bool immediate { false }; // LoadScene: no progress frames
    int steps { 0 };          // phase 8 steps taken towards 0.9
    // A handle, because the scene may be unloaded by an earlier request before this one has its
    // turn; it then reads null.
    Handle<Scene> target;     // unload
    // Set before the work starts. The entry stays in the list until AdvanceLoads ends, so indexes
    // hold during its loop.
    bool done { false };
};

struct State {
    std::vector<BuildEntry> build;
    // Owns the scenes, in load order. The persistent scene is kept apart, so it is neither counted
    // nor found by the searches over this list.
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistent;
    // Not owning: points at an entry of `loaded`, so it must be changed before that entry is
    // erased.
    Scene* active { nullptr };
    // Set only while a builder runs; new objects then go here instead of into the active scene.
    Scene* building { nullptr };
    std::vector<Request> requests;
    int asyncLoadFrames { 3 };
    int unloading { 0 }; // scenes are being emptied and let go: none may be loaded at once
    CallbackList<Scene*, Scene*> activeSceneChanged { "SceneManager.ActiveSceneChanged" };
    CallbackList<Scene*, LoadSceneMode> sceneLoaded { "SceneManager.SceneLoaded" };
    CallbackList<Scene*> sceneUnloaded { "SceneManager.SceneUnloaded" };
};

State& S()
{
    // Never destroyed: scenes and their objects live until the process ends.
    static State* state = new State;
    // A null persistent scene marks the first use or the end of Reset. Both get the same two
    // starting scenes, with "Untitled" active.
    if (!state->persistent) {
        state->persistent.reset(SceneFactory::Make(kPersistentSceneName, -1, true, true));
        std::unique_ptr<Scene> initial(SceneFactory::Make(kInitialSceneName, -1, false, true));
        state->active = initial.get();
        state->loaded.push_back(std::move(initial));
    }
    return *state;
}

// Compares addresses only and does not read through the pointer. False for the persistent scene,
// which is not in the list.
bool IsLoadedScene(const Scene* scene)
{
    if (!scene)
        return false;
    for (const auto& loaded : S().loaded) {
        if (loaded.get() == scene)
            return true;
    }
    return false;
}

// Declared ahead because LoadSceneNow calls it before its definition.
void ActivateLoad(int buildIndex, LoadSceneMode mode);

// Marks the time in which scenes are emptied and deleted: a load carried out at once from a hook or
// callback meanwhile would delete the scenes being walked.
class UnloadingScope {
public:
    UnloadingScope() { ++S().unloading; }
    ~UnloadingScope() { --S().unloading; }
    UnloadingScope(const UnloadingScope&) = delete;
    UnloadingScope& operator=(const UnloadingScope&) = delete;
};

// Erasing the entry deletes the scene, so the caller's pointer dangles afterwards. A scene that is
// not in the list is left alone.
void RemoveLoaded(Scene* scene)
{
    auto& loaded = S().loaded;
    auto it = std::find_if(loaded.begin(), loaded.end(), [&](const auto& entry) { return entry.get() == scene; });
    if (it != loaded.end())
        loaded.erase(it);
}

} // namespace

// ---- Build list -----------------------------------------------------------------------------

void SceneManager::RegisterScene(std::string name, Builder builder)
{
    State& s = S();
    // Replacing in place keeps the index, which queued requests have stored, and keeps names
    // unique for GetBuildIndex.
    for (BuildEntry& entry : s.build) {
        if (entry.name == name) {
            Log::Warning("RegisterScene: scene '" + name + "' is already in the build list; its builder is replaced.");
            entry.builder = std::move(builder);
            return;
        }
    }
    s.build.push_back({ std::move(name), std::move(builder) });
}

bool SceneManager::IsSceneInBuild(std::string_view name)
{
    return GetBuildIndex(name) >= 0;
}

int SceneManager::SceneCountInBuild()
{
    return static_cast<int>(S().build.size());
}

int SceneManager::GetBuildIndex(std::string_view name)
{
    const auto& build = S().build;
    for (size_t i = 0; i < build.size(); ++i) {
        if (build[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::string SceneManager::GetSceneNameInBuild(int buildIndex)
{
    const auto& build = S().build;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(build.size()))
        return {};
    return build[static_cast<size_t>(buildIndex)].name;
}

// ---- Loaded scenes --------------------------------------------------------------------------

Scene* SceneManager::GetActiveScene()
{
    return S().active;
}

bool SceneManager::SetActiveScene(Scene* scene)
{
    State& s = S();
    // Being in the list is not enough: a scene is listed with its loaded flag off while its
    // builder runs, and again between the start of its unload and its deletion.
    if (!scene || scene->IsPersistent() || !scene->IsLoaded() || !IsLoadedScene(scene)) {
        Log::Error("SetActiveScene: the scene is not a loaded scene that can be active.");
        return false;
    }
    if (s.active == scene)
        return true;
    Scene* previous = s.active;
    // Assigned before the callbacks run, so GetActiveScene already answers the new scene inside
    // them.
    s.active = scene;
    s.activeSceneChanged.Invoke(previous, scene);
    return true;
}

int SceneManager::SceneCount()
{
    return static_cast<int>(S().loaded.size());
}

Scene* SceneManager::GetSceneAt(int index)
{
    auto& loaded = S().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size()))
        return nullptr;
    return loaded[static_cast<size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(std::string_view name)
{
    for (const auto& scene : S().loaded) {
        if (scene->name() == name)
            return scene.get();
    }
    return nullptr;
}

Scene* SceneManager::GetPersistentScene()
{
    return S().persistent.get();
}

// The scene counts as loaded at once, since it has no builder. It does not become active and
// SceneLoaded is not raised.
Scene* SceneManager::CreateScene(std::string name)
{
    State& s = S();
    if (GetSceneByName(name)) {
        Log::Error("CreateScene: a loaded scene named '" + name + "' exists already.");
        return nullptr;
    }
    std::unique_ptr<Scene> scene(SceneFactory::Make(std::move(name), -1, false, true));
    Scene* made = scene.get();
    s.loaded.push_back(std::move(scene));
    return made;
}

Scene* SceneManager::CreationScene()
{
    State& s = S();
    // The scene under construction wins, so the objects of an additive load do not land in the
    // active scene. ActivateLoad restores `building` before it releases the hooks, so objects
    // those hooks create without naming a scene go into the active one.
    return s.building ? s.building : s.active;
}

// ---- Loading --------------------------------------------------------------------------------

namespace {

// Only records the request; even an immediate one waits for AdvanceLoads and merely skips the
// progress steps. The index is fixed here, not looked up again by name.
std::shared_ptr<AsyncOperation> Queue(int buildIndex, LoadSceneMode mode, bool immediate, std::string_view nameForLog)
{
    State& s = S();
    // GetBuildIndex answers -1 for an unknown name, so this one check covers names and indexes
    // alike.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(s.build.size())) {
        Log::Error("Scene '" + std::string(nameForLog) + "' cannot be loaded: it is not in the build list.");
        return nullptr;
    }
    Request request;
    request.kind = Request::Kind::Load;
    request.operation = std::make_shared<AsyncOperation>();
    request.buildIndex = buildIndex;
    request.mode = mode;
    request.immediate = immediate;
    s.requests.push_back(request);
    return request.operation;
}

} // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    Queue(GetBuildIndex(name), mode, true, name);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode)
{
    // The temporary text lives until Queue returns, which is as long as its string_view is needed.
    Queue(buildIndex, mode, true, "#" + std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    return Queue(GetBuildIndex(name), mode, false, name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode)
{
    return Queue(buildIndex, mode, false, "#" + std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene)
{
    State& s = S();
    if (!scene || scene->IsPersistent() || !IsLoadedScene(scene) || !scene->IsLoaded()) {
        Log::Error("UnloadSceneAsync: the scene is not a loaded scene that can be unloaded.");
        return nullptr;
    }
    // Checked again in CarryOutUnload, because requests add up: with two scenes loaded, unloading
    // both in one frame passes here twice, but the second finds only one scene left.
    if (s.loaded.size() <= 1) {
        Log::Error("UnloadSceneAsync: '" + scene->name() + "' is the last loaded scene and cannot be unloaded.");
        return nullptr;
    }
    Request request;
    request.kind = Request::Kind::Unload;
    request.operation = std::make_shared<AsyncOperation>();
    request.target = Handle<Scene>(scene);
    s.requests.push_back(request);
    return request.operation;
}

bool SceneManager::LoadSceneNow(std::string_view name, LoadSceneMode mode)
{
    State& s = S();
    int buildIndex = GetBuildIndex(name);
    if (buildIndex < 0) {
        Log::Error("Scene '" + std::string(name) + "' cannot be loaded: it is not in the build list.");
        return false;
    }
    // A single load from inside a builder would delete the very scene being built.
    if (s.building) {
        Log::Error("Scene '" + std::string(name) + "' cannot be loaded while the builder of '" + s.building->name() + "' runs.");
        return false;
    }
    if (s.unloading > 0) {
        Log::Error("Scene '" + std::string(name) + "' cannot be loaded at once while scenes are being unloaded; use SceneManager::LoadScene.");
        return false;
    }
    ActivateLoad(buildIndex, mode);
    return true;
}

bool SceneManager::IsLoading()
{
    // Finished requests are erased only at the end of AdvanceLoads, so callbacks of a queued load
    // still see true.
    return !S().requests.empty();
}

int SceneManager::AsyncLoadFrames()
{
    return S().asyncLoadFrames;
}

void SceneManager::SetAsyncLoadFrames(int frames)
{
    // At least 1, because AdvanceLoads divides by this value.
    S().asyncLoadFrames = frames < 1 ? 1 : frames;
}

CallbackList<Scene*, Scene*>& SceneManager::ActiveSceneChanged()
{
    return S().activeSceneChanged;
}

CallbackList<Scene*, LoadSceneMode>& SceneManager::SceneLoaded()
{
    return S().sceneLoaded;
}

CallbackList<Scene*>& SceneManager::SceneUnloaded()
{
    return S().sceneUnloaded;
}

namespace {

void ActivateLoad(int buildIndex, LoadSceneMode mode)
{
    State& s = S();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(s.build.size()))
        return; // the build list was reset meanwhile
    // A copy, because hooks and callbacks may register scenes: that can move the list or replace
    // the builder while it runs.
    BuildEntry entry = s.build[static_cast<size_t>(buildIndex)];

    Scene* scene = nullptr;
    // Tells later whether the scene still exists; the raw pointer cannot.
    Handle<Scene> sceneHandle;
    {
        // Covers steps 1 and 2 only. While the builder runs, `building` keeps LoadSceneNow out
        // instead; the hooks and callbacks after it may use LoadSceneNow again.
        UnloadingScope unloading;
        // 1. A single load first destroys what the old scenes hold.
        std::vector<Scene*> old;
        if (mode == LoadSceneMode::Single) {
            // A snapshot, since the list gains the new scene and loses the old ones below.
            for (const auto& loaded : s.loaded)
                old.push_back(loaded.get());
            // The scene loaded last is emptied first. The loaded flags are cleared only after this
            // loop, so hooks of dying objects still see every old scene as loaded.
            for (auto it = old.rbegin(); it != old.rend(); ++it)
                Lifecycle::DestroySceneObjects(**it);
            for (Scene* gone : old)
                SceneFactory::SetLoaded(*gone, false);
        }

        // 2. The new scene; a single load makes it active and lets the old scenes go.
        std::unique_ptr<Scene> made(SceneFactory::Make(entry.name, buildIndex, false, false));
        scene = made.get();
        // Added before the old scenes are removed, so the list is not empty in between: with one
        // old scene its size goes 1, 2, 1.
        s.loaded.push_back(std::move(made));
        sceneHandle = Handle<Scene>(scene);
        if (mode == LoadSceneMode::Single) {
            Scene* previous = s.active;
            // Moved off the old scene before that is deleted below, so `active` does not dangle.
            s.active = scene;
            s.activeSceneChanged.Invoke(previous, scene);
            // Each old scene is announced, emptied again and deleted before the next is announced;
            // the callback for the second one no longer finds the first.
            for (Scene* gone : old) {
                s.sceneUnloaded.Invoke(gone);
                Lifecycle::DestroySceneObjects(*gone); // anything the callbacks put there
                RemoveLoaded(gone);
            }
        }
    }

    // 3. and 4. The builder with hooks held back, then the hooks of the new objects.
    Scene* previousBuilding = s.building;
    s.building = scene;
    Lifecycle::HoldHooks();
    if (entry.builder) {
        // An exception must not escape: `building` would stay set and the hooks would stay held
        // back. The objects made before the throw remain, and the scene still counts as loaded.
        try {
            entry.builder(*scene);
        } catch (...) {
            LogCurrentException("Scene '" + entry.name + "': its builder threw");
        }
    }
    s.building = previousBuilding;
    // Ids instead of pointers, because the hooks of one root may destroy another one.
    std::vector<ObjectId> roots;
    if (sceneHandle) {
        // Set before the hooks are released, so they see their own scene as loaded.
        SceneFactory::SetLoaded(*scene, true);
        for (SceneObject* root : scene->GetRootObjects())
            roots.push_back(root->GetObjectId());
    }
    // Called even when the scene is gone, with an empty list, to match HoldHooks above. A hook may
    // load another scene at once and so delete this one, hence the second handle check below.
    Lifecycle::ReleaseHooks(roots);

    // 5.
    if (sceneHandle)
        s.sceneLoaded.Invoke(scene, mode);
}

// Repeats the checks made when the request was queued, since earlier requests may have changed the
// list. A stale handle arrives as null and ends here quietly, as with a second request for the
// same scene.
void CarryOutUnload(Scene* scene)
{
    State& s = S();
    if (!scene || !IsLoadedScene(scene))
        return;
    if (s.loaded.size() <= 1) {
        Log::Error("UnloadSceneAsync: '" + scene->name() + "' is the last loaded scene and cannot be unloaded.");
        return;
    }
    UnloadingScope unloading;
    // The objects die while their scene is still active and marked loaded, so their hooks see it
    // that way.
    Lifecycle::DestroySceneObjects(*scene);
    SceneFactory::SetLoaded(*scene, false);
    if (s.active == scene) {
        Scene* next = nullptr;
        // The first other scene in load order takes over: with A, B and C loaded and A active,
        // unloading A activates B.
        for (const auto& other : s.loaded) {
            if (other.get() != scene) {
                next = other.get();
                break;
            }
        }
        s.active = next;
        s.activeSceneChanged.Invoke(scene, next);
    }
    s.sceneUnloaded.Invoke(scene);
    // Clears whatever the callbacks above put into the scene before it is deleted.
    Lifecycle::DestroySceneObjects(*scene);
    RemoveLoaded(scene);
}

} // namespace

void SceneManager::AdvanceLoads()
{
    State& s = S();
    if (s.requests.empty())
        return;
    // Fixed before the loop, so requests queued by callbacks are left for the next call.
    size_t count = s.requests.size();
    bool blocked = false; // an earlier request is not done: later ones may not be carried out
    for (size_t i = 0; i < count; ++i) {
        Request& request = s.requests[i];
        if (request.done)
            continue;
        if (request.kind == Request::Kind::Load && !request.immediate) {
            // Progress is made even behind a blocked request; only activation waits its turn. With
            // 3 frames the calls report 0.3, 0.6 and 0.9, and the fourth call can activate.
            if (request.steps < s.asyncLoadFrames) {
                ++request.steps;
                request.operation->SetProgress(kActivationProgress * static_cast<float>(request.steps) / static_cast<float>(s.asyncLoadFrames));
                blocked = true;
                continue;
            }
            // A load held at 0.9 by allowSceneActivation also holds back everything queued after
            // it, immediate loads and unloads included.
            if (blocked || !request.operation->allowSceneActivation()) {
                blocked = true;
                continue;
            }
        } else if (blocked) {
            continue;
        }
        // Carry it out. The callbacks it runs may queue requests (they wait for the next frame)
        // and so move the list: read nothing through `request` afterwards.
        request.done = true;
        // Copied out, as Complete is called after the list may have moved. The arguments below are
        // read from the request before the callee starts.
        std::shared_ptr<AsyncOperation> operation = request.operation;
        if (request.kind == Request::Kind::Load)
            ActivateLoad(request.buildIndex, request.mode);
        else
            CarryOutUnload(request.target.Get());
        // Also reached when the target scene or build index no longer exists, so code waiting on
        // the operation is released.
        operation->Complete();
    }
    std::erase_if(s.requests, [](const Request& request) { return request.done; });
}

void SceneManager::Reset()
{
    State& s = S();
    // Cleared first, so that the destruction below raises no scene events.
    s.activeSceneChanged.Clear();
    s.sceneLoaded.Clear();
    s.sceneUnloaded.Clear();
    s.requests.clear();
    s.building = nullptr;
    // Hooks of dying objects may make objects in scenes emptied already: go round a few times.
    for (int round = 0; round < 4; ++round) {
        for (auto it = s.loaded.rbegin(); it != s.loaded.rend(); ++it)
            Lifecycle::DestroySceneObjects(**it);
        Lifecycle::DestroySceneObjects(*s.persistent);
        // Stops early once no scene has roots left. The fixed number of rounds ends the loop even
        // if hooks keep making objects.
        bool empty = s.persistent->RootCount() == 0;
        for (const auto& scene : s.loaded)
            empty = empty && scene->RootCount() == 0;
        if (empty)
            break;
    }
    s.active = nullptr;
    s.loaded.clear();
    s.persistent.reset();
    s.build.clear();
    s.asyncLoadFrames = 3;
    S(); // makes the persistent and the initial scene again
}

} // namespace Engine
