#pragma once
// AudioPlayback: the audio's place in the frame loop. Every AudioSource registers itself while it
// exists; one frame animator (phase 7) advances them all. The animator registers with the engine
// when the first source is made, and again after Engine::Reset. A steady frame allocates nothing.
// Main thread only.
#include <cstddef>

namespace Engine {

class AudioSource;

class AudioPlayback {
public:
    AudioPlayback() = delete;

    static void Add(AudioSource* source);
    static void Remove(AudioSource* source);
    // Advances every source by this frame's unscaled time.
    static void Advance();
    static size_t SourceCount();
};

} // namespace Engine
