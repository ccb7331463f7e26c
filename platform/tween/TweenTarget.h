#pragma once
// The engine object a tween animates: a component (a Transform included) or a scene object,
// named by its id. A tween made on a target links to it (TweenHandle::SetLink): once the object
// is destroyed the tween dies silently, without its setter, OnComplete or OnKill running again.
// A plain value; it keeps the id only, never a pointer.
#include "platform/engine/EngineObject.h"
#include "platform/engine/ObjectId.h"

namespace Tween {

struct TweenTarget {
    TweenTarget(Engine::ObjectId object) : id(object) { }
    TweenTarget(const Engine::EngineObject& object) : id(object.GetObjectId()) { }
    // A null pointer gives a null target, which creation refuses.
    TweenTarget(const Engine::EngineObject* object) : id(object ? object->GetObjectId() : Engine::ObjectId {}) { }

    Engine::ObjectId id;
};

} // namespace Tween
