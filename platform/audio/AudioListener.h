#pragma once
// AudioListener: the process-wide output of the audio: the master volume (0..1) and the pause
// flag. While paused, sources advance only when they ignore the listener pause. Engine::Reset
// puts both back (volume 1, not paused). Main thread only.
namespace Engine {

class AudioListener {
public:
    AudioListener() = delete;

    static float volume() { return _volume; }
    // Clamped to 0..1; a NaN is refused with a warning.
    static void SetVolume(float volume);
    static bool pause() { return _pause; }
    static void SetPause(bool pause) { _pause = pause; }

    static void Reset()
    {
        _volume = 1.0f;
        _pause = false;
    }

private:
    static inline float _volume { 1.0f };
    static inline bool _pause { false };
};

} // namespace Engine
