#pragma once
// HookRecorder: a test-only component that appends "Name:Hook" to a shared list for every hook
// the engine calls on it, so that a test can check the order of hooks across objects. Name is the
// label given (the object's name by default). Frame hooks (OnPhysicsStep, OnFrame, OnLateFrame,
// OnGUI, OnPostRender) are recorded only when asked, so that multi-frame tests stay readable.
// `onHook`, when set, runs after each recorded or unrecorded hook with its name: tests use it to
// act inside a hook (destroy, add, activate). Capture by value or shared_ptr, never references
// to locals: the fixture's TearDown destroys the objects left, and their hooks run after the test
// body's locals are gone.
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using HookLog = std::vector<std::string>;

class HookRecorder : public Engine::Component {
public:
    enum class FrameHooks { Skip, Record };

    explicit HookRecorder(std::shared_ptr<HookLog> log, std::string label = {}, FrameHooks frameHooks = FrameHooks::Skip)
        : _log(std::move(log))
        , _label(std::move(label))
        , _frameHooks(frameHooks)
    {
    }

    std::function<void(std::string_view hook)> onHook;

    void OnCreate() override { Record("OnCreate", false); }
    void OnStart() override { Record("OnStart", false); }
    void OnFrame() override { Record("OnFrame", true); }
    void OnLateFrame() override { Record("OnLateFrame", true); }
    void OnPhysicsStep() override { Record("OnPhysicsStep", true); }
    void OnEnable() override { Record("OnEnable", false); }
    void OnDisable() override { Record("OnDisable", false); }
    void OnDestroy() override { Record("OnDestroy", false); }
    void OnApplicationPause(bool paused) override { Record(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)", false); }
    void OnApplicationFocus(bool focused) override { Record(focused ? "OnApplicationFocus(true)" : "OnApplicationFocus(false)", false); }
    void OnQuit() override { Record("OnQuit", false); }
    void OnTriggerEnter(Engine::Collider2D& other) override { Record("OnTriggerEnter(" + other.name() + ")", false); }
    void OnTriggerExit(Engine::Collider2D& other) override { Record("OnTriggerExit(" + other.name() + ")", false); }
    void OnPostRender() override { Record("OnPostRender", true); }
    void OnGUI() override { Record("OnGUI", true); }

private:
    void Record(std::string_view hook, bool frameHook)
    {
        if (!frameHook || _frameHooks == FrameHooks::Record)
            _log->push_back((_label.empty() ? name() : _label) + ":" + std::string(hook));
        if (onHook)
            onHook(hook);
    }

    std::shared_ptr<HookLog> _log;
    std::string _label;
    FrameHooks _frameHooks { FrameHooks::Skip };
};
