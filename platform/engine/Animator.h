#pragma once
// Animator: plays the clips of its controller on its object. Headless: it keeps the clip list
// (name and length), the triggers set on it and its update mode, which is what the game reads
// and sets.
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimationClip {
    std::string name;
    float length { 0.0f }; // seconds
};

// Which clock the clips advance on: scaled game time (they stop while the time scale is 0) or
// real time (they go on during a pause).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator final : public Component {
public:
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    // The time the clips advance by in this frame, on the clock of the update mode.
    float FrameDeltaTime() const
    {
        return _updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    }

    const std::vector<AnimationClip>& clips() const { return _clips; }
    void SetClips(std::vector<AnimationClip> clips) { _clips = std::move(clips); }

    void SetTrigger(std::string_view name) { _triggers.emplace_back(name); }
    // Triggers set since the last call, oldest first.
    std::vector<std::string> TakeTriggers() { return std::move(_triggers); }

private:
    std::vector<AnimationClip> _clips;
    std::vector<std::string> _triggers;
    AnimatorUpdateMode _updateMode { AnimatorUpdateMode::Normal };
};

} // namespace Engine
