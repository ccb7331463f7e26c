#pragma once
// A piece of work that completes over several frames (a scene load or unload, a download).
// Routines can wait on it; it reports progress in [0, 1] and a completion callback.
#include "platform/engine/Log.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return _isDone; }
    float progress() const { return _progress; }

    // A scene load stops at progress 0.9 while activation is not allowed.
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

    // Runs once when the operation completes (at once when it already has).
    void OnCompleted(std::function<void(AsyncOperation&)> callback)
    {
        if (_isDone) {
            callback(*this);
            return;
        }
        _completed.push_back(std::move(callback));
    }

    // Called by the owner of the work.
    void SetProgress(float progress) { _progress = progress; }
    void Complete()
    {
        if (_isDone)
            return;
        _progress = 1.0f;
        _isDone = true;
        auto callbacks = std::move(_completed);
        _completed.clear();
        // A callback that throws is logged; the later ones still run.
        for (auto& callback : callbacks) {
            try {
                callback(*this);
            } catch (const std::exception& error) {
                Log::Exception(std::string("AsyncOperation: a completion callback threw: ") + error.what());
            } catch (...) {
                Log::Exception("AsyncOperation: a completion callback threw an unknown exception");
            }
        }
    }

private:
    bool _isDone { false };
    float _progress { 0.0f };
    bool _allowSceneActivation { true };
    std::vector<std::function<void(AsyncOperation&)>> _completed;
};

} // namespace Engine
