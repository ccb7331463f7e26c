#pragma once
// A piece of work that completes over several frames (a scene load or unload, a download).
// Routines can wait on it; it reports progress in [0, 1] and completion callbacks.
#include "platform/engine/CallbackList.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectId.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

class AsyncOperation {
public:
    using Completed = std::function<void(AsyncOperation&)>;

    virtual ~AsyncOperation() = default;

    bool isDone() const { return _isDone; }
    float progress() const { return _progress; }

    // A scene load stops at progress 0.9 while activation is not allowed.
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

    // Runs once when the operation completes (at once when it already has). A callback with a
    // target (a component or scene object) is skipped when the target is destroyed before; a
    // null target is refused with an error log.
    void OnCompleted(Completed callback)
    {
        if (_isDone) {
            if (callback)
                callback(*this);
            return;
        }
        _completed.Add(std::move(callback));
    }
    void OnCompleted(const EngineObject* target, Completed callback)
    {
        OnCompleted(target ? target->GetObjectId() : ObjectId {}, std::move(callback));
    }
    void OnCompleted(ObjectId target, Completed callback)
    {
        if (!_isDone) {
            _completed.Add(target, std::move(callback));
            return;
        }
        if (target.IsNull())
            RefuseNullTarget();
        else if (callback && ObjectRegistry::IsAlive(target))
            callback(*this);
    }
    // A member function of an engine object, called while the object lives.
    template <class T, class C>
        requires(std::is_base_of_v<C, T> && std::is_base_of_v<EngineObject, T>)
    void OnCompleted(T* target, void (C::*method)(AsyncOperation&))
    {
        if (!_isDone) {
            _completed.Add(target, method);
            return;
        }
        if (target && method)
            (target->*method)(*this);
        else
            RefuseNullTarget();
    }

    // Called by the owner of the work.
    void SetProgress(float progress) { _progress = progress; }
    // Runs the callbacks in the order they were given; one that throws is logged
    // ("AsyncOperation.completed: <Type>: <what>") and the later ones still run.
    void Complete()
    {
        if (_isDone)
            return;
        _progress = 1.0f;
        _isDone = true;
        _completed.Invoke(*this);
        _completed.Clear();
    }

private:
    static void RefuseNullTarget() { Log::Error("AsyncOperation.completed: a callback with a null target was refused."); }

    bool _isDone { false };
    float _progress { 0.0f };
    bool _allowSceneActivation { true };
    CallbackList<AsyncOperation&> _completed { "AsyncOperation.completed" };
};

} // namespace Engine
