/*
 * Keeps the lists behind a frame and runs its phases over them. Components enter through Track and
 * leave through Forget, which blanks their slots instead of erasing them, so a walk in progress
 * keeps valid indices; FlushDestroys closes the gaps after draining the destroy queue. Starts and
 * destructions wait as ids and are resolved when their phase comes, so an object that died
 * meanwhile is passed over. The caller must set the phase around these functions, because
 * UnregisterAnimator decides by it how to remove an entry.
 */
#include "platform/engine/FrameLoop.h"

#include "platform/engine/Component.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/FrameAnimator.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace Engine {

namespace {

// A physics step is owed once this close to a whole fixed step (float frame times).
constexpr double kStepTolerance = 1e-6;

} // namespace

// ---- Lists ----------------------------------------------------------------------------------

void FrameLoop::Track(Component& component)
{
    // The component remembers its position in each list, so Forget can blank the slots without
    // searching. Its _frameHooks must be filled in before this call, and it must be fully
    // constructed, or typeid would record a base class.
    component._frameIndex = static_cast<uint32_t>(_components.size());
    _components.push_back(&component);
    for (size_t hook = 0; hook < FrameHookCount; ++hook) {
        if (component._frameHooks & FrameHookBit(static_cast<FrameHook>(hook))) {
            component._hookIndex[hook] = static_cast<uint32_t>(_hookLists[hook].size());
            _hookLists[hook].push_back(&component);
            _hookTypes[hook].push_back(&typeid(component));
        }
    }
}

void FrameLoop::Forget(Component& component)
{
    size_t index = component._frameIndex;
    // The index is believed only if the slot really holds this component. After an earlier Forget
    // or a Reset the index is UINT32_MAX, the test fails and no list is touched.
    if (index < _components.size() && _components[index] == &component) {
        _components[index] = nullptr;
        ++_holes;
        for (size_t hook = 0; hook < FrameHookCount; ++hook) {
            uint32_t slot = component._hookIndex[hook];
            auto& list = _hookLists[hook];
            if ((component._frameHooks & FrameHookBit(static_cast<FrameHook>(hook))) && slot < list.size() && list[slot] == &component)
                list[slot] = nullptr;
        }
    }
    component._frameIndex = UINT32_MAX;
}

void FrameLoop::QueueStart(Component& component)
{
    _pendingStart.push_back(component.GetObjectId());
}

void FrameLoop::QueueDestroy(ObjectId id, float delaySeconds)
{
    // A delay of 2 requested at time 10 is due at 12; zero or less goes straight to the queue.
    // Nothing is marked as requested here: FlushDestroys marks a delayed object once it is due.
    if (delaySeconds > 0.0f)
        _delayed.push_back({ id, Time::time() + delaySeconds });
    else
        _destroyQueue.push_back(id);
}

void FrameLoop::RegisterAnimator(IFrameAnimator* animator)
{
    if (!animator || std::find(_animators.begin(), _animators.end(), animator) != _animators.end())
        return;
    _animators.push_back(animator);
}

void FrameLoop::UnregisterAnimator(IFrameAnimator* animator)
{
    auto it = std::find(_animators.begin(), _animators.end(), animator);
    // During the animator phase the list can hold null slots that a null argument would match, so
    // null is turned away here.
    if (it == _animators.end() || !animator)
        return;
    // Erasing during the walk would shift later animators down one place, and the next one would
    // miss its turn.
    if (_phase == FramePhase::Animators) {
        *it = nullptr; // compacted when the walk ends
        ++_animatorHoles;
    } else {
        _animators.erase(it);
    }
}

// Does not ask whether the component is enabled, so ForEachLive also visits disabled ones, unlike
// Walk.
bool FrameLoop::IsLive(const Component& component)
{
    return component._created && !component._destroyHooksDone && !component.IsDestroyRequested()
        && !component._owner->IsDying();
}

template <class F>
void FrameLoop::Walk(FrameHook hook, const char* name, F&& call)
{
    // By index over the length at the start: a hook may add components (appended, visited from
    // the next walk on) or destroy them (their slots turn null).
    // The one check per component is _frameReady, kept up to date by the lifecycle: it stays
    // false for components of dying objects, so no walk up the parents is needed here.
    const std::vector<Component*>& list = _hookLists[static_cast<size_t>(hook)];
    // The list is a reference and is indexed afresh each time, because a component added by a hook
    // may make the vector move its storage.
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->_frameReady)
            continue;
        try {
            call(*component);
        } catch (...) {
            // A hook that destroyed its own component left a null slot behind.
            Component* alive = list[i] == component ? component : nullptr;
            Lifecycle::LogHookException(*_hookTypes[static_cast<size_t>(hook)][i], alive, name);
        }
    }
}

// Closes the gaps in place, keeping creation order, and rewrites the stored positions that Forget
// depends on: A, null, B becomes A, B, and B's index drops from 2 to 1. The type lists move in
// step with the hook lists. It must not run during a walk, since shifted entries would be skipped.
void FrameLoop::Compact()
{
    size_t kept = 0;
    for (Component* component : _components) {
        if (!component)
            continue;
        component->_frameIndex = static_cast<uint32_t>(kept);
        _components[kept++] = component;
    }
    _components.resize(kept);
    for (size_t hook = 0; hook < FrameHookCount; ++hook) {
        auto& list = _hookLists[hook];
        auto& types = _hookTypes[hook];
        size_t listKept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            Component* component = list[i];
            if (!component)
                continue;
            component->_hookIndex[hook] = static_cast<uint32_t>(listKept);
            types[listKept] = types[i];
            list[listKept++] = component;
        }
        list.resize(listKept);
        types.resize(listKept);
    }
    _holes = 0;
}

// ---- Phases ---------------------------------------------------------------------------------

void FrameLoop::RunPhysics()
{
    // Returning early leaves _physicsOwed as it is, so a fraction owed before time stopped still
    // counts when it runs again.
    double step = Time::fixedDeltaTime();
    if (step <= 0.0 || Time::timeScale() <= 0.0f)
        return;
    // The remainder carries over between frames. With a step of 0.02 and frames of 0.0167, the
    // first frame runs no step, the second owes 0.0333, runs one and keeps 0.0133.
    _physicsOwed += Time::deltaTime();
    int steps = 0;
    while (_physicsOwed + kStepTolerance >= step) {
        // Reached only when a further step is still owed after the limit: with a step of 0.02 and
        // 0.5 owed, eight steps use 0.16 and the other 0.34 is dropped.
        if (steps == MaxPhysicsStepsPerFrame) {
            _physicsOwed = 0.0; // too far behind: drop the rest rather than spiral
            break;
        }
        _physicsOwed -= step;
        ++steps;
        Walk(FrameHook::PhysicsStep, "OnPhysicsStep", [](Component& component) { component.OnPhysicsStep(); });
        if (_triggerContactStep)
            _triggerContactStep(); // trigger contacts and their enter and exit hooks
        // Runs once per step, so not at all in a frame without steps and several times in a slow
        // one.
        RoutineScheduler::ResumePhysicsStep();
    }
    // The tolerance can let a step run slightly early: 0.0199995 owed against 0.02 leaves a tiny
    // negative, which is cleared here.
    if (_physicsOwed < 0.0)
        _physicsOwed = 0.0;
}

// Filters the queue in place while starting what is ready. If a is gone, b is disabled, c is ready
// and c's OnStart queues d, the queue ends as b, d.
void FrameLoop::RunStart()
{
    size_t count = _pendingStart.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        ObjectId id = _pendingStart[i];
        // The cast holds because QueueStart, which fills this queue, accepts only components.
        auto* component = static_cast<Component*>(ObjectRegistry::Resolve(id));
        if (!component || component->_started || component->_destroyHooksDone || component->IsDestroyRequested())
            continue; // gone, or will never start
        if (!component->_enableHooked || component->_owner->IsDying()) {
            _pendingStart[kept++] = id; // starts once it is enabled and active
            continue;
        }
        component->SetStarted();
        Lifecycle::Call(*component, "OnStart", [&] { component->OnStart(); });
    }
    // Components queued during this phase wait for the next frame's.
    for (size_t i = count; i < _pendingStart.size(); ++i)
        _pendingStart[kept++] = _pendingStart[i];
    _pendingStart.resize(kept);
}

void FrameLoop::RunFrame()
{
    Walk(FrameHook::Frame, "OnFrame", [](Component& component) { component.OnFrame(); });
}

void FrameLoop::RunAnimators()
{
    size_t count = _animators.size();
    for (size_t i = 0; i < count; ++i) {
        IFrameAnimator* animator = _animators[i];
        if (!animator)
            continue;
        try {
            animator->Advance();
        } catch (...) {
            LogCurrentException("Frame animator");
        }
    }
    if (_animatorHoles > 0) {
        std::erase(_animators, nullptr);
        _animatorHoles = 0;
    }
}

void FrameLoop::RunLateFrame()
{
    Walk(FrameHook::LateFrame, "OnLateFrame", [](Component& component) { component.OnLateFrame(); });
}

void FrameLoop::RunGuiAndPostRender()
{
    Walk(FrameHook::GUI, "OnGUI", [](Component& component) { component.OnGUI(); });
    // A second walk, so every OnGUI call of the frame comes before the first OnPostRender.
    Walk(FrameHook::PostRender, "OnPostRender", [](Component& component) { component.OnPostRender(); });
}

// Due delayed entries join the end of the queue before it is drained, so they go after the direct
// requests of the same frame. Delayed entries whose object is already gone are dropped. The drain
// loop rereads the queue's size, which lets it reach ids added along the way; a new request with a
// positive delay waits for a later flush.
void FrameLoop::FlushDestroys()
{
    if (!_delayed.empty()) {
        double now = Time::time();
        size_t kept = 0;
        for (size_t i = 0; i < _delayed.size(); ++i) {
            DelayedDestroy entry = _delayed[i];
            if (entry.due <= now + kStepTolerance) {
                if (EngineObject* object = ObjectRegistry::Resolve(entry.id)) {
                    Lifecycle::MarkRequested(*object);
                    _destroyQueue.push_back(entry.id);
                }
            } else {
                _delayed[kept++] = entry;
            }
        }
        _delayed.resize(kept);
    }
    // Destructions requested by the hooks of this flush are carried out in it too.
    for (size_t i = 0; i < _destroyQueue.size(); ++i)
        Lifecycle::DestroyNow(ObjectRegistry::Resolve(_destroyQueue[i]));
    _destroyQueue.clear();
    if (_holes > 0)
        Compact();
}

void FrameLoop::Reset()
{
    // Any component still listed loses its index, so a later Forget on it does not touch lists
    // that have been refilled since.
    for (Component* component : _components) {
        if (component)
            component->_frameIndex = UINT32_MAX;
    }
    _components.clear();
    for (auto& list : _hookLists)
        list.clear();
    for (auto& types : _hookTypes)
        types.clear();
    _holes = 0;
    _pendingStart.clear();
    _destroyQueue.clear();
    _delayed.clear();
    _animators.clear();
    _animatorHoles = 0;
    _physicsOwed = 0.0;
    _phase = FramePhase::Idle;
}

} // namespace Engine
