#pragma once
// For tests of tweens that move transforms: the tween fixture plus a fresh engine with an active
// scene and one object to move.
#include "TweenFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

#include <ostream>

namespace TweenTests {

class TransformFixture : public TweenFixture {
protected:
    void SetUp() override
    {
        Engine::Reset();
        TweenFixture::SetUp();
        if (!Engine::SceneManager::GetActiveScene())
            Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("TransformTweenScene"));
        _object = Engine::SceneObject::Create("Moved");
        _transform = _object->GetTransform();
    }
    void TearDown() override
    {
        TweenFixture::TearDown();
        Engine::Reset();
    }

    static bool Near(Engine::Vector3 a, Engine::Vector3 b, float tolerance = 1e-4f)
    {
        return Engine::Vector3::Approximately(a, b, tolerance);
    }

    Engine::SceneObject* _object { nullptr };
    Engine::Transform* _transform { nullptr };
};

} // namespace TweenTests

namespace Engine {

// Readable vectors in failure messages (found by argument-dependent lookup).
inline void PrintTo(Vector3 v, std::ostream* out)
{
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, Vector3 v)
{
    PrintTo(v, &out);
    return out;
}

} // namespace Engine
