/*
 * Keeps the ordered list of a scene's root objects and each root's pointer back to the scene. The
 * list holds plain pointers and deletes nothing, so the roots must be removed before the scene
 * goes.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Check.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace Engine {

Scene::Scene(std::string name, int buildIndex, bool persistent)
    : _name(std::move(name))
    , _buildIndex(buildIndex)
    , _persistent(persistent)
{
}

Scene::~Scene()
{
    // SceneManager destroys the objects before it deletes the scene.
    ENGINE_CHECK(_roots.empty(), "a scene is deleted while it still holds root objects");
}

void Scene::AddRoot(SceneObject* object)
{
    object->_scene = this;
    _roots.push_back(object);
}

void Scene::RemoveRoot(SceneObject* object)
{
    auto it = std::find(_roots.begin(), _roots.end(), object);
    if (it != _roots.end())
        _roots.erase(it);
    // Cleared even when the object was not in the list.
    object->_scene = nullptr;
}

int Scene::RootIndex(const SceneObject* object) const
{
    auto it = std::find(_roots.begin(), _roots.end(), object);
    return it == _roots.end() ? -1 : static_cast<int>(it - _roots.begin());
}

void Scene::MoveRoot(SceneObject* object, size_t index)
{
    auto it = std::find(_roots.begin(), _roots.end(), object);
    if (it == _roots.end())
        return;
    _roots.erase(it);
    // The index counts positions after the removal: moving A to 2 in A, B, C gives B, C, A, and a
    // larger index also means last.
    index = std::min(index, _roots.size());
    _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(index), object);
}

} // namespace Engine
