#pragma once
// AudioClip: a sound asset as the engine knows it: a name, a length in seconds and a sample rate.
// Headless: no samples are held; the sample count follows from length and rate. Clips are shared
// and never change once made (the clip data under the resources makes them, see AudioClips).
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string name, float length, int32_t frequency);

    const std::string& name() const { return _name; }
    // Seconds.
    float length() const { return _length; }
    // Samples per second.
    int32_t frequency() const { return _frequency; }
    // Whole samples in the clip.
    int64_t samples() const { return _samples; }

private:
    std::string _name;
    float _length { 0.0f };
    int32_t _frequency { 44100 };
    int64_t _samples { 0 };
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Engine
