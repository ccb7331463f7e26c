/*
 * Moves a play position through a clip by elapsed time and keeps the play state. The constructor
 * and destructor enter and remove the source in AudioPlayback, which holds it by raw pointer.
 * Play, Pause and Stop only set state and position; the movement itself happens in Advance.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioPlayback.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioSource::AudioSource() { AudioPlayback::Add(this); }

AudioSource::~AudioSource() { AudioPlayback::Remove(this); }

void AudioSource::SetClip(AudioClipPtr clip)
{
    _state = State::Stopped;
    _time = 0.0;
    _clip = std::move(clip);
}

void AudioSource::Play()
{
    if (!_clip) {
        Log::Warning("AudioSource: Play without a clip on '" + name() + "'");
        return;
    }
    if (_state == State::Playing)
        _time = 0.0;
    _state = State::Playing;
}

void AudioSource::Stop()
{
    _state = State::Stopped;
    _time = 0.0;
}

void AudioSource::Pause()
{
    if (_state == State::Playing)
        _state = State::Paused;
}

void AudioSource::UnPause()
{
    if (_state == State::Paused)
        _state = State::Playing;
}

void AudioSource::SetTime(float seconds)
{
    if (!_clip || !std::isfinite(seconds)) {
        _time = 0.0;
        return;
    }
    _time = std::clamp(double(seconds), 0.0, double(_clip->length()));
}

int64_t AudioSource::timeSamples() const
{
    if (!_clip)
        return 0;
    return std::min(static_cast<int64_t>(std::floor(_time * double(_clip->frequency()))), _clip->samples());
}

void AudioSource::SetVolume(float volume)
{
    // A NaN leaves the old volume in place, since clamp would pass it through.
    if (!std::isnan(volume))
        _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch)
{
    if (std::isfinite(pitch))
        _pitch = pitch;
}

void AudioSource::Advance(double unscaledDeltaTime, bool listenerPaused)
{
    if (_state != State::Playing || (listenerPaused && !_ignoreListenerPause))
        return;
    const double length = _clip ? double(_clip->length()) : 0.0;
    // With a pitch of -2, a frame of 0.1 seconds moves the position forward by 0.2.
    _time += unscaledDeltaTime * std::fabs(double(_pitch));
    // 1 µs of slack, so that a clip of exactly n frames ends in its n-th frame despite rounding.
    if (_time + 1e-6 < length)
        return;
    // A length of 0 stops even a looping source, because fmod by zero gives NaN.
    if (_loop && length > 0.0) {
        // With a length of 2, a position of 2.15 wraps to 0.15.
        _time = std::fmod(_time, length);
        // The slack above lets through a position just short of the end, which fmod leaves
        // unchanged; it counts as the start of the next round.
        if (length - _time < 1e-6)
            _time = 0.0;
        return;
    }
    _state = State::Stopped;
    _time = 0.0;
}

} // namespace Engine
