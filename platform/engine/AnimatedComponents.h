#pragma once
// AnimatedComponents: the frame step of the engine's own animated components (particle systems,
// legacy animations). Each registers itself for its lifetime; one frame animator (phase 7)
// advances those that are enabled and active, by the scaled frame time, in registration order.
// A component made during the step waits for the next frame; one destroyed or removed during it
// is not advanced any more. A steady frame allocates nothing. Main thread only.
#include <cstddef>

namespace Engine {

class Component;

class IAnimatedComponent {
public:
    virtual ~IAnimatedComponent() = default;
    virtual void AdvanceAnimation(float dt) = 0;
};

class AnimatedComponents {
public:
    AnimatedComponents() = delete;

    static void Add(Component* component, IAnimatedComponent* animated);
    static void Remove(const Component* component);
    static void Advance();
    static size_t Count();
};

} // namespace Engine
