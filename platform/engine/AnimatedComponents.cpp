/*
 * Keeps one process-wide list of components that need a per-frame step and advances them in
 * registration order. The first Add registers a frame animator and a reset handler with the
 * engine; the animator's Advance then walks the list. Remove during that walk only blanks the
 * entry, and Advance compacts the list afterwards. An engine reset empties the list and clears the
 * registration flag, so the next Add registers again.
 */
#include "platform/engine/AnimatedComponents.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/FrameAnimator.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

    class Animator final : public IFrameAnimator {
    public:
        void Advance() override { AnimatedComponents::Advance(); }
    };

    // Remove matches on component, while the step calls through animated; Animation passes itself
    // as both. A null component marks an entry as removed.
    struct Entry {
        Component* component;
        IAnimatedComponent* animated;
    };

    struct State {
        Animator animator;
        std::vector<Entry> entries;
        bool advancing { false };
        bool sawRemoval { false };
        bool registered { false };
    };

    // Never destroyed: components that outlive static destruction at exit still remove safely.
    State& S()
    {
        static State* state = new State;
        return *state;
    }

    void OnEngineReset()
    {
        // The engine forgot its animators and destroyed every component.
        S().registered = false;
        S().entries.clear();
    }

    void RegisterOnce()
    {
        State& s = S();
        if (s.registered)
            return;
        s.registered = true;
        RegisterResetHandler(&OnEngineReset);
        RegisterAnimator(&s.animator);
    }

} // namespace

void AnimatedComponents::Add(Component* component, IAnimatedComponent* animated)
{
    RegisterOnce();
    S().entries.push_back({ component, animated });
}

void AnimatedComponents::Remove(const Component* component)
{
    State& s = S();
    for (Entry& entry : s.entries) {
        if (entry.component == component) {
            // Marked during a step, so that the walk's indexes stay valid; compacted after it.
            entry.component = nullptr;
            entry.animated = nullptr;
            s.sawRemoval = true;
        }
    }
    if (!s.advancing)
        std::erase_if(s.entries, [](const Entry& entry) { return entry.component == nullptr; });
}

void AnimatedComponents::Advance()
{
    State& s = S();
    const float dt = static_cast<float>(Time::deltaTime());
    s.advancing = true;
    // The count is fixed before the walk: with 3 entries, one added by the first component makes
    // 4, yet the loop still ends after index 2.
    const size_t count = s.entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because an Add made inside the call may reallocate the vector and would leave a
        // reference dangling.
        const Entry entry = s.entries[i];
        if (!entry.component || !entry.component->IsActiveAndEnabled() || entry.component->IsDying())
            continue;
        // An exception stays with its own component, so the later ones still advance and the walk
        // reaches the line that clears advancing.
        try {
            entry.animated->AdvanceAnimation(dt);
        } catch (...) {
            LogCurrentException("Animated component '" + entry.component->name() + "'");
        }
    }
    s.advancing = false;
    if (s.sawRemoval) {
        s.sawRemoval = false;
        std::erase_if(s.entries, [](const Entry& entry) { return entry.component == nullptr; });
    }
}

size_t AnimatedComponents::Count()
{
    return static_cast<size_t>(std::count_if(
        S().entries.begin(), S().entries.end(), [](const Entry& entry) { return entry.component != nullptr; }));
}

} // namespace Engine
