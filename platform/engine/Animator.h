#pragma once
// Animator: plays the clips of its controller on its object. Headless: it keeps the clip list
// (name and length) and the triggers set on it, which is what the game reads and sets.
#include "platform/engine/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimationClip {
    std::string name;
    float length { 0.0f }; // seconds
};

class Animator final : public Component {
public:
    const std::vector<AnimationClip>& clips() const { return _clips; }
    void SetClips(std::vector<AnimationClip> clips) { _clips = std::move(clips); }

    void SetTrigger(std::string_view name) { _triggers.emplace_back(name); }
    // Triggers set since the last call, oldest first.
    std::vector<std::string> TakeTriggers() { return std::move(_triggers); }

private:
    std::vector<AnimationClip> _clips;
    std::vector<std::string> _triggers;
};

} // namespace Engine
