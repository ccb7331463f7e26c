#pragma once
// AudioMixerGroup: an output group of the mixer, by name. Headless: sources only remember theirs.
#include <memory>
#include <string>

namespace Engine {

class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name)
        : _name(std::move(name))
    {
    }
    const std::string& name() const { return _name; }

private:
    std::string _name;
};

using AudioMixerGroupPtr = std::shared_ptr<const AudioMixerGroup>;

} // namespace Engine
