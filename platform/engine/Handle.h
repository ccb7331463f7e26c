#pragma once
// A weak handle to an engine object: it reads as null once the target is destroyed, also after
// its slot has been reused. Everything that can outlive its target keeps one of these instead of
// a raw pointer.
#include "platform/engine/EngineObject.h"

#include <type_traits>

namespace Engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) { }
    Handle(T* target)
        : _id(target ? static_cast<const EngineObject*>(target)->GetObjectId() : ObjectId {})
    {
    }

    // The target, or null when it is gone.
    T* Get() const
    {
        EngineObject* object = ObjectRegistry::Resolve(_id);
        return object ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }

    template <class U>
    friend bool operator==(const Handle& a, const Handle<U>& b) { return a.Id() == b.Id(); }

private:
    ObjectId _id {};
};

} // namespace Engine
