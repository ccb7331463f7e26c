#pragma once
// AudioHandler: one play request, built fluently and started once. Starting applies, in order:
// no clips (the completion, then the stop action on the next frame), the gate for new sounds
// (refused: the stop action 1 second later, no completion), the group lookup, the no-duplicate
// rule (join the sound already playing the first clip), the group's solo rule, a pooled stream;
// then it plays one clip (watched by a stop monitor) or a sequence of clips with intervals and
// repeats. The answer is the handle of the running sound (PlayingSound::Empty when nothing plays).
//
// "Before start only" setters log "Can't be changed <name> after start" on the Audio channel once
// the request has been started and change nothing; "forwarding" setters act on the running sound
// through its handle once started. A request is started at most once: starting it again (Start,
// Playing, the float conversion) answers the handle of the first start. Main thread only.
#include "media/audio/AudioAction.h"
#include "media/audio/PlayingSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class AudioSource;
}

namespace QEV::Audio {

class AudioHandler {
public:
    explicit AudioHandler(std::vector<Engine::AudioClipPtr> clips = {});

    // ---- Before start only ----------------------------------------------------------------------
    AudioHandler& Group(int index);
    AudioHandler& LikeVoice();
    AudioHandler& LikeMusic();
    AudioHandler& AllowDuplicate(bool allow);
    AudioHandler& IgnorePause(bool ignore);
    AudioHandler& SetIgnorePause(bool ignore) { return IgnorePause(ignore); }
    AudioHandler& StartTime(float seconds);
    AudioHandler& Intervals(std::vector<float> intervals);
    AudioHandler& SetIntervals(std::vector<float> intervals) { return Intervals(std::move(intervals)); }
    // Adds index by index to the present intervals (values beyond them are dropped); with none
    // present the argument becomes the intervals; an empty argument does nothing.
    AudioHandler& AddIntervals(const std::vector<float>& intervals);

    // ---- Forwarding -----------------------------------------------------------------------------
    AudioHandler& Volume(float volume);
    AudioHandler& SetVolume(float volume) { return Volume(volume); }
    AudioHandler& Loop(bool loop);
    AudioHandler& SetLoop(bool loop) { return Loop(loop); }
    AudioHandler& Loops(int repetitions);
    AudioHandler& Pitch(float pitch);
    AudioHandler& SetPitch(float pitch) { return Pitch(pitch); }
    AudioHandler& MixerGroup(Engine::AudioMixerGroupPtr group);
    AudioHandler& SetMixerGroup(Engine::AudioMixerGroupPtr group) { return MixerGroup(std::move(group)); }
    AudioHandler& OnComplete(AudioAction callback);
    AudioHandler& OnStop(AudioAction callback);

    // ---- Plain ----------------------------------------------------------------------------------
    AudioHandler& DisableManagedStopCall();
    AudioHandler& DisableWarning() { return *this; }
    AudioHandler& Source(Engine::AudioSource*) { return *this; }

    // ---- Getters --------------------------------------------------------------------------------
    bool Loop() const { return loop; }
    float Pitch() const { return pitch; }
    float Volume() const { return volume; }
    bool isSoundStarted() const { return playingSound.IsPlaying(); }
    // The request has been started (whatever became of its sound).
    bool IsStarted() const { return started; }
    int GroupIndex() const { return stream_group_id; }
    const std::vector<Engine::AudioClipPtr>& Clips() const { return audio_clips; }
    const std::vector<float>& GetIntervals() const { return intervals; }
    int Repeats() const { return repeats; }

    // ---- Starting -------------------------------------------------------------------------------
    PlayingSound Start();
    PlayingSound Play() { return Start(); }
    // Plays on a caller-owned source.
    PlayingSound Start(Engine::AudioSource* source);
    PlayingSound Play(Engine::AudioSource* source) { return Start(source); }
    PlayingSound Playing();
    PlayingSound Wait() { return Playing(); }
    // A voice with a talking animation: the action hears true when the sound starts and false
    // when it ends or is stopped; nothing plays (Empty) when the request's group is muted.
    PlayingSound StartPhrase(std::function<void(bool)> animation_action);

    float CalculateFullLength() const;
    // Started: the time left; else starts the request and answers the new sound's length (0.1
    // when it got no stream).
    operator float();

    // Read by the stream when it plays.
    bool loop { false };
    float volume { 1.0f };
    int stream_group_id { 0 };
    bool duplicates_allowed { true };
    bool ignore_pause { false };
    bool managed_call_stop { true };
    int repeats { 0 };
    float pitch { 1.0f };
    float start_time { 0.0f };
    std::vector<float> intervals {};
    Engine::AudioMixerGroupPtr mixer_group {};
    AudioAction complete_action {};
    AudioAction stop_action {};
    std::vector<Engine::AudioClipPtr> audio_clips {};
    PlayingSound playingSound {};

private:
    PlayingSound InternalStart(Engine::AudioSource* source);
    // False (with the error log) once started.
    bool CanChange(std::string_view name) const;

    bool started { false };
};

} // namespace QEV::Audio
