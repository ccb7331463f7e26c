/*
 * Folds the clocks and then each scene, depth first from its roots, into one running 64-bit FNV-1a
 * value. Each byte is mixed into the result of those before it, so the order of calls is part of
 * the hash. Adding, dropping or moving a field changes the result for an unchanged state.
 */
#include "tests/support/StateHash.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <cstring>
#include <string_view>

namespace TestSupport {

namespace {

class Fnv1a {
public:
    void Bytes(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            _hash ^= bytes[i];
            _hash *= 1099511628211ull;
        }
    }
    // Feeds the raw bytes of T, so its width matters, padding must be absent, and 0.0f and -0.0f
    // hash differently though they compare equal.
    template <class T>
    void Value(T value) { Bytes(&value, sizeof value); }
    void Text(std::string_view text)
    {
        // The length goes first to keep neighbouring strings apart: "ab", "c" and "a", "bc" would
        // otherwise feed the same bytes.
        Value(text.size());
        Bytes(text.data(), text.size());
    }
    void Vector(Engine::Vector3 v)
    {
        Value(v.x);
        Value(v.y);
        Value(v.z);
    }
    uint64_t Result() const { return _hash; }

private:
    uint64_t _hash { 14695981039346656037ull };
};

void HashObject(Fnv1a& hash, const Engine::SceneObject& object)
{
    hash.Text(object.name());
    hash.Value(object.ActiveSelf());
    hash.Value(object.layer());
    const Engine::Transform* transform = object.GetTransform();
    hash.Vector(transform->localPosition());
    hash.Vector(transform->localEulerAngles());
    hash.Vector(transform->localScale());
    if (const Engine::RectTransform* rect = object.GetRectTransform()) {
        hash.Value(rect->anchoredPosition().x);
        hash.Value(rect->anchoredPosition().y);
        hash.Value(rect->sizeDelta().x);
        hash.Value(rect->sizeDelta().y);
    }
    hash.Value(object.ComponentCount());
    // Records the tree's shape: a root with two leaves feeds counts 2, 0, 0, a chain of three 1,
    // 1, 0.
    hash.Value(transform->ChildCount());
    for (size_t i = 0; i < transform->ChildCount(); ++i)
        HashObject(hash, *transform->GetChild(i)->GetSceneObject());
}

void HashScene(Fnv1a& hash, const Engine::Scene& scene)
{
    hash.Text(scene.name());
    hash.Value(scene.RootCount());
    for (const Engine::SceneObject* root : scene.GetRootObjects())
        HashObject(hash, *root);
}

} // namespace

uint64_t StateHash()
{
    Fnv1a hash;
    hash.Value(Engine::Time::frameCount());
    hash.Value(Engine::Time::time());
    hash.Value(Engine::Time::unscaledTime());
    hash.Value(Engine::Time::timeScale());
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i)
        HashScene(hash, *Engine::SceneManager::GetSceneAt(i));
    // With no persistent scene, nothing is fed in its place.
    if (const Engine::Scene* persistent = Engine::SceneManager::GetPersistentScene())
        HashScene(hash, *persistent);
    return hash.Result();
}

} // namespace TestSupport
