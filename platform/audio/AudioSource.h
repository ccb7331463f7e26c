#pragma once
// AudioSource: a component that plays one clip at a time. Headless and exact: the play position
// advances in frame phase 7 (AudioPlayback) by the frame's unscaled time × |pitch|, not while the
// source is paused, and not while the listener is paused unless the source ignores the listener
// pause. When a clip that does not loop has played to its end the source stops by itself:
// isPlaying false and position 0 (the natural end); a looping clip wraps around.
//
// States: stopped (position 0 after Stop or a natural end, or wherever SetTime put it), playing,
// paused (isPlaying false, position kept). Play starts at the current position (from a paused
// state it resumes; on a playing source it starts over at 0). Setting the clip stops the source
// and rewinds it. A source without a clip does not play (a warning).
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/Component.h"

#include <cstdint>

namespace Engine {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // ---- Clip and playing ---------------------------------------------------------------------
    const AudioClipPtr& clip() const { return _clip; }
    void SetClip(AudioClipPtr clip);
    void Play();
    void Stop();
    // Pause keeps the position; UnPause goes on from it. Both do nothing in the wrong state.
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }

    // ---- Position -----------------------------------------------------------------------------
    // Seconds into the clip; 0 without a clip.
    float time() const { return float(_time); }
    // Clamped into the clip (a value at or past the end gives the end).
    void SetTime(float seconds);
    // Whole samples into the clip: floor(time × the clip's sample rate).
    int64_t timeSamples() const;

    // ---- Settings -----------------------------------------------------------------------------
    float volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    // Any finite value; the position advances by its magnitude.
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool ignoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }
    const AudioMixerGroupPtr& outputAudioMixerGroup() const { return _mixerGroup; }
    void SetOutputAudioMixerGroup(AudioMixerGroupPtr group) { _mixerGroup = std::move(group); }

    // ---- Playback (AudioPlayback calls it once per frame) -------------------------------------
    void Advance(double unscaledDeltaTime, bool listenerPaused);

private:
    enum class State : uint8_t { Stopped, Playing, Paused };

    AudioClipPtr _clip {};
    AudioMixerGroupPtr _mixerGroup {};
    double _time { 0.0 };
    float _volume { 1.0f };
    float _pitch { 1.0f };
    State _state { State::Stopped };
    bool _loop { false };
    bool _mute { false };
    bool _ignoreListenerPause { false };
};

} // namespace Engine
