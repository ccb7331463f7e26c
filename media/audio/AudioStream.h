#pragma once
// AudioStream: one audio source of a sound group and the state of the sound it plays: its own
// volume, pitch and mute, the completion action, the stop event, and the routines that watch it
// (the stop monitor of a single clip, the sequence of a queue, the volume fade). Streams over the
// group's holder object are pooled by the group and reused once idle; a stream over a caller's
// source is bound to the group while it plays and unbound when it stops.
//
// Every stop raises OnStop once and clears it; only a natural end (the clip or the sequence has
// played) calls the completion action, after the stop listeners. A stop that fades out ends the
// watching routines when it begins, so a stopped sound never reports completion. Each Play
// begins a new play id, by which handles (PlayingSound) tell their sound from a later one on the
// same stream. The source is held weakly: a destroyed source is reported, never touched.
// Main thread only.
#include "core/utility/SafeEvent.h"
#include "media/audio/AudioAction.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Waits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace QEV::Audio {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;
class PlayingSound;
class WaitForEndAudio;

class AudioStream : public std::enable_shared_from_this<AudioStream> {
public:
    static constexpr const char* wrongOnCompleteSubscribe
        = "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these "
          "conditions, the event will never be triggered.\nYou can use the Onstop event that will be triggered when "
          "sound is interrupted.\nThe subscription will still be successful if you are confident that you are doing.";

    // A stream over the source, bound to the group (which keeps it in its list).
    static std::shared_ptr<AudioStream> Create(Engine::AudioSource* source, AudioStreamContainer* container);
    ~AudioStream();

    // ---- Playing and stopping -----------------------------------------------------------------
    PlayingSound Play(AudioHandler& handler, bool firstOnly);
    // Fades out over fade_duration (at most the time left of a clip that does not loop), then
    // stops; 0 stops at once. Nothing when not playing.
    void Stop(float fade_duration);
    void Stop();
    // The natural end: stop listeners, then the completion action. Nothing when not playing.
    void CompleteStream();
    void Pause(bool pause);

    // ---- Values -------------------------------------------------------------------------------
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetMute(bool mute);
    void SetLoops(int loops);
    void SetSmoothVolume(float duration, float target, AudioAction callback);
    void SetOutputMixerGroup(Engine::AudioMixerGroupPtr group);
    // Source volume = volume_self × the group's effective volume.
    void OnGroupVolume(float groupVolume);

    // ---- Watching -----------------------------------------------------------------------------
    void StartSoundStopMonitor();
    void KillSoundStopMonitor();

    // ---- Queries ------------------------------------------------------------------------------
    float GetTimeLeft() const;
    float GetLength() const;
    bool IsPlayingClip(std::string_view name, bool searchInWholeSequence) const;
    std::string GetClipName() const;
    bool IsAttachedTo(const Engine::SceneObject* object) const;
    bool IsSequence() const { return sequence_playing != nullptr; }
    // The stream exists and its source exists.
    explicit operator bool() const { return src.Get() != nullptr; }

    Engine::AudioSource* Source() const { return src.Get(); }
    AudioStreamContainer* Container() const { return container; }
    AudioSequenceStream* Sequence() const { return sequence_playing.get(); }
    bool HasOnComplete() const { return static_cast<bool>(OnComplete); }
    // A fading stop has begun and not ended.
    bool IsStopping() const { return stopping; }
    uint32_t PlayId() const { return playId; }

    // The group forgets its streams when it goes (Engine::Reset).
    void DetachFromContainer() { container = nullptr; }

    // "Audio: <object> [<clip>] <message>", when error or the settings' audio_controller_debug.
    void LogClip(std::string_view message, bool error = false) const;

    Engine::Handle<Engine::AudioSource> src {};
    AudioStreamContainer* container { nullptr };
    bool playing { false };
    bool paused { false };
    bool mute_self { false };
    float volume_self { 1.0f };
    float pitch_self { 1.0f };
    AudioAction OnComplete {};
    SafeEvent<void()> OnStop {};
    std::shared_ptr<AudioSequenceStream> sequence_playing {};
    Engine::RoutineHandle sound_stop_monitor {};
    Engine::RoutineHandle smooth_volume_change_action {};

private:
    AudioStream(Engine::AudioSource* source, AudioStreamContainer* container);
    // The source lives on the group's holder object (pooled streams do).
    bool OnHolder() const;
    float GroupVolume() const;
    bool GroupMuted() const;
    bool GroupHandlesTimeScale() const;
    void StopVolumeRoutine();

    std::shared_ptr<WaitForEndAudio> endWait {};
    uint32_t playId { 0 };
    bool stopping { false };
};

} // namespace QEV::Audio
