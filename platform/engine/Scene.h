#pragma once
// Scene: a set of root scene objects that is loaded and unloaded as a whole. SceneManager makes
// and owns every scene: the ones loaded from the build list, empty ones made with
// SceneManager::CreateScene, and the persistent scene that holds the objects marked with
// DontDestroyOnLoad (it is never unloaded). A Scene is an engine object: keep a Handle<Scene>
// across frames, it reads null once the scene is unloaded.
#include "platform/engine/EngineObject.h"

#include <string>
#include <vector>

namespace Engine {

class SceneObject;

class Scene final : public EngineObject {
public:
    ~Scene() override;

    const std::string& name() const { return _name; }
    // The index in the build list, or -1 (made with CreateScene, the persistent scene).
    int buildIndex() const { return _buildIndex; }
    // True once its builder has run, until its unload begins.
    bool IsLoaded() const { return _loaded; }
    bool IsPersistent() const { return _persistent; }

    // Root objects in sibling order (objects being destroyed included until they are deleted).
    const std::vector<SceneObject*>& GetRootObjects() const { return _roots; }
    size_t RootCount() const { return _roots.size(); }

private:
    friend class SceneManager;
    friend struct SceneFactory; // SceneManager.cpp
    friend class SceneObject;
    friend class Transform;
    friend class Lifecycle;

    Scene(std::string name, int buildIndex, bool persistent);

    void AddRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);
    int RootIndex(const SceneObject* object) const;
    void MoveRoot(SceneObject* object, size_t index);

    std::string _name;
    int _buildIndex { -1 };
    bool _persistent { false };
    bool _loaded { false };
    std::vector<SceneObject*> _roots;
};

} // namespace Engine
