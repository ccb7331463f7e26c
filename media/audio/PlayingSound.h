#pragma once
// PlayingSound: the caller's handle of one running sound. It names a stream and the play id of
// the sound it was made for, so it reads empty by itself once that sound has stopped (also inside
// the stop listeners), and never reaches a later sound on the same stream. A copy is the same
// handle. Operations on an empty handle do nothing and answer the default in brackets; with
// warnings allowed they log "Can not access the stream because it is already completed!" on the
// Audio channel. Callbacks added to an empty handle run on the next frame.
//
// `Empty` is the handle of "no sound". Two empty handles are equal; two live ones are equal when
// they name the same sound. AsWait() gives the wait object of a routine: it lasts while the
// sound plays; for an empty handle, while the gate for new sounds is closed. Main thread only.
#include "media/audio/AudioAction.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/Waits.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Engine {
class AudioSource;
}

namespace QEV::Audio {

class AudioStream;

class PlayingSound {
public:
    static const PlayingSound Empty;

    PlayingSound() = default;
    // Holds the stream only while it is playing.
    explicit PlayingSound(std::shared_ptr<AudioStream> stream);

    // ---- Setters (answer the handle) ----------------------------------------------------------
    PlayingSound& OnComplete(AudioAction callback);
    PlayingSound& OnStop(AudioAction callback);
    // A negative volume means 1.
    PlayingSound& Volume(float volume);
    PlayingSound& Pitch(float pitch);
    PlayingSound& MixerGroup(Engine::AudioMixerGroupPtr group);
    PlayingSound& Mute(bool mute);
    PlayingSound& Time(float seconds);
    PlayingSound& Loops(int loops);
    PlayingSound& Loop(bool loop);
    PlayingSound& FadeVolume(float target, float duration, AudioAction callback = {});
    PlayingSound& Stop();
    PlayingSound& Stop(float fade_duration);
    PlayingSound& Pause(bool pause);

    // ---- Getters ------------------------------------------------------------------------------
    bool IsPlaying() const;
    bool IsPaused() const;
    bool Mute() const;
    float Volume() const;
    float Pitch() const;
    float Time() const;
    Engine::AudioMixerGroupPtr MixerGroup() const;
    bool IgnoreListenerPause() const;
    bool Loop() const;
    int Loops() const;
    bool IsSequence() const;
    Engine::AudioClipPtr Clip() const;
    float TimeLeft() const;
    float Length() const;
    operator float() const { return TimeLeft(); }
    // True with the source when the sound plays on its group's holder object.
    bool TryGetSource(Engine::AudioSource*& custom_source) const;

    // ---- Identity and waiting -----------------------------------------------------------------
    // The handle names a sound that is still playing.
    bool HasStream() const;
    bool IsEmpty() const { return !HasStream(); }
    void Dispose();
    std::shared_ptr<Engine::CustomWait> AsWait() const;
    size_t GetHashCode() const;
    friend bool operator==(const PlayingSound& a, const PlayingSound& b);

private:
    // The live stream, or null (logging the completed-stream message when warnings are allowed).
    AudioStream* CheckAllow() const;
    AudioStream* Live() const;

    std::shared_ptr<AudioStream> _stream {};
    uint32_t _playId { 0 };
    bool _allowWarnings { false };
};

} // namespace QEV::Audio
