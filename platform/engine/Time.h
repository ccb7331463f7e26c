#pragma once
// Game time. The frame loop advances it once per frame: the unscaled clocks by the frame's dt,
// the scaled clocks by dt x timeScale. Everything scaled stops while timeScale is 0.
#include <cstdint>

namespace Engine {

class Time {
public:
    // Scaled seconds since start, and this frame's scaled frame time.
    static double time() { return _time; }
    static float deltaTime() { return _deltaTime; }
    // Unscaled (real) seconds since start, and this frame's unscaled frame time.
    static double unscaledTime() { return _unscaledTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static double realtimeSinceStartup() { return _unscaledTime; }

    static float timeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

    // Fixed physics step in scaled seconds.
    static float fixedDeltaTime() { return _fixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { _fixedDeltaTime = step; }

    // Frames begun since start (the first frame is 1).
    static uint64_t frameCount() { return _frameCount; }

    // Called by the frame loop only.
    static void Advance(float dt)
    {
        _unscaledDeltaTime = dt;
        _unscaledTime += dt;
        _deltaTime = dt * _timeScale;
        _time += _deltaTime;
        ++_frameCount;
    }
    static void Reset()
    {
        _time = _unscaledTime = 0.0;
        _deltaTime = _unscaledDeltaTime = 0.0f;
        _timeScale = 1.0f;
        _fixedDeltaTime = 0.02f;
        _frameCount = 0;
    }

private:
    static inline double _time { 0.0 };
    static inline double _unscaledTime { 0.0 };
    static inline float _deltaTime { 0.0f };
    static inline float _unscaledDeltaTime { 0.0f };
    static inline float _timeScale { 1.0f };
    static inline float _fixedDeltaTime { 0.02f };
    static inline uint64_t _frameCount { 0 };
};

} // namespace Engine
