#pragma once
// FrameLoop: the engine's internal lists behind Engine::Tick (not for game code): every
// component in creation order, one list per frame hook with the components whose type overrides
// it (also in creation order), the components waiting for OnStart, the pending destructions and
// the frame animators, with one function per phase that walks them. Walks go by index over the
// length taken when they begin; destroyed components leave a null slot that is compacted in the
// destroy phase. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectId.h"

#include <array>
#include <cstddef>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;
class IFrameAnimator;

class FrameLoop {
public:
    // ---- Lists ------------------------------------------------------------------------------
    static void Track(Component& component);
    static void Forget(Component& component);
    static void QueueStart(Component& component);
    static void QueueDestroy(ObjectId id, float delaySeconds);
    static const std::vector<Component*>& Components() { return _components; }
    // The components whose type overrides the hook, in creation order; entries may be null.
    static const std::vector<Component*>& HookList(FrameHook hook) { return _hookLists[static_cast<size_t>(hook)]; }

    static void RegisterAnimator(IFrameAnimator* animator);
    static void UnregisterAnimator(IFrameAnimator* animator);
    static void SetTriggerContactStep(void (*step)()) { _triggerContactStep = step; }

    // ---- Phases -----------------------------------------------------------------------------
    static void RunPhysics();
    static void RunStart();
    static void RunFrame();
    static void RunAnimators();
    static void RunLateFrame();
    static void RunGuiAndPostRender();
    static void FlushDestroys();

    // Hook on every live component (created, neither it nor its object being destroyed), in
    // creation order.
    template <class F>
    static void ForEachLive(F&& visit)
    {
        size_t count = _components.size();
        for (size_t i = 0; i < count; ++i) {
            Component* component = _components[i];
            if (component && IsLive(*component))
                visit(*component);
        }
    }

    static FramePhase Phase() { return _phase; }
    static void SetPhase(FramePhase phase) { _phase = phase; }

    // Empties every list (objects must be gone already), animators included.
    static void Reset();

private:
    struct DelayedDestroy {
        ObjectId id {};
        double due { 0.0 };
    };

    static bool IsLive(const Component& component);
    template <class F>
    static void Walk(FrameHook hook, const char* name, F&& call);
    static void Compact();

    static inline std::vector<Component*> _components {};
    static inline std::array<std::vector<Component*>, FrameHookCount> _hookLists {};
    // The dynamic type of each entry of the hook lists, for the log line of a hook that throws
    // after destroying its own component. Apart from the lists, so that walks do not read it.
    static inline std::array<std::vector<const std::type_info*>, FrameHookCount> _hookTypes {};
    static inline size_t _holes { 0 }; // null slots, in the creation-order list and the hook lists
    static inline std::vector<ObjectId> _pendingStart {};
    static inline std::vector<ObjectId> _destroyQueue {};
    static inline std::vector<DelayedDestroy> _delayed {};
    static inline std::vector<IFrameAnimator*> _animators {};
    static inline size_t _animatorHoles { 0 };
    static inline double _physicsOwed { 0.0 };
    static inline void (*_triggerContactStep)() { nullptr }; // kept across resets
    static inline FramePhase _phase { FramePhase::Idle };
};

} // namespace Engine
