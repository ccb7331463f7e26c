#pragma once
// SceneManager: the build list of scenes (name and builder), the loaded scenes, the active scene
// and scene loading. Main thread only.
//
// Loading is carried out in frame phase 8 (after the late-frame hooks), in request order: a
// request waits until the earlier ones are done.
// - LoadScene: at the next phase 8.
// - LoadSceneAsync: progress rises by 0.9 / AsyncLoadFrames() per phase 8 up to 0.9; it stays
//   there while allowSceneActivation is false; at the first phase 8 after reaching 0.9 with
//   activation allowed the scene is activated and the operation completes (isDone, progress 1).
// Activating a load, in order:
//   1. Single: every object of every loaded scene but the persistent one is destroyed at once
//      (OnDisable / OnDestroy as for Destroy); these scenes are unloaded;
//   2. the new Scene is made; Single: it becomes the active scene (ActiveSceneChanged with the
//      old active scene, unloaded but not yet deleted, then SceneUnloaded for each old scene);
//   3. the builder runs with hooks held back; new objects go into the new scene;
//   4. OnCreate / OnEnable of the new objects run, top-down, roots in order;
//   5. SceneLoaded(scene, mode); the operation completes. OnStart follows in the next frame.
// Old objects die before the new ones are made so that singletons clear themselves before their
// successors register.
//
// After Reset there is one empty active scene named "Untitled" (not in the build), so objects
// can be made before any load; the first Single load unloads it.
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/CallbackList.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // ---- Build list -------------------------------------------------------------------------
    // Appends a scene to the build list ("InitScene" is expected first). A name registered again
    // keeps its index and takes the new builder (with a warning).
    static void RegisterScene(std::string name, Builder builder);
    static bool IsSceneInBuild(std::string_view name);
    static int SceneCountInBuild();
    // -1 when the name is not in the build.
    static int GetBuildIndex(std::string_view name);
    // Empty text outside the build list.
    static std::string GetSceneNameInBuild(int buildIndex);

    // ---- Loaded scenes ----------------------------------------------------------------------
    static Scene* GetActiveScene();
    // False (with an error log) for null, an unloaded scene or the persistent scene.
    static bool SetActiveScene(Scene* scene);
    // Loaded scenes, the persistent one not counted, in load order.
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    // The first loaded scene of that name, or null.
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetPersistentScene();
    // A new empty loaded scene (not in the build). Null with an error log when a loaded scene of
    // that name exists.
    static Scene* CreateScene(std::string name);

    // ---- Loading ----------------------------------------------------------------------------
    // A name or index that is not in the build is refused with an error log (the async forms
    // answer null).
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects and unloads it at the next phase 8; when it was active, the
    // first remaining loaded scene becomes active. Refused (null, error log) for null, the
    // persistent scene, a scene that is not loaded, or the last loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    // Activates the scene at once, as above, without waiting for phase 8 or earlier requests
    // (start-up, tools). Refused (false, error log) for a name not in the build, while a scene
    // builder runs, and while old scenes are being unloaded (from the hooks and callbacks that
    // this runs): LoadScene is the way there.
    static bool LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // True while a load or unload waits or runs.
    static bool IsLoading();

    // Phase 8 steps an async load needs to reach 0.9 (default 3; at least 1).
    static int AsyncLoadFrames();
    static void SetAsyncLoadFrames(int frames);

    // ---- Events -----------------------------------------------------------------------------
    // (previous active scene, new active scene); previous may be null.
    static CallbackList<Scene*, Scene*>& ActiveSceneChanged();
    static CallbackList<Scene*, LoadSceneMode>& SceneLoaded();
    // Raised while the scene is unloaded but not yet deleted.
    static CallbackList<Scene*>& SceneUnloaded();

    // ---- Frame loop and tests ---------------------------------------------------------------
    // Frame phase 8.
    static void AdvanceLoads();
    // Destroys every object (hooks run) and every scene, forgets the build list, the pending
    // loads and the event callbacks, and makes the empty "Untitled" scene.
    static void Reset();
    // The scene new objects go into: the scene being built, else the active scene.
    static Scene* CreationScene();
};

} // namespace Engine
