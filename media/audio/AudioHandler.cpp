/*
 * Collects the settings of a play request and turns them into one running sound. Before the start,
 * setters store their values in the handler; after it, some forward to the playing sound, while
 * others log an error and change nothing. The first Start runs InternalStart, which asks the
 * controller's gate, finds the group, and then either reuses a running duplicate or gives the
 * request to a stream. When nothing can play, the result is the empty handle.
 */
#include "media/audio/AudioHandler.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/services/DelayedCallHandler.h"
#include "core/services/NextFrameCall.h"
#include "media/audio/AudioControllerBase.h"
#include "media/audio/AudioStream.h"
#include "media/audio/AudioStreamContainer.h"
#include "platform/engine/Time.h"

#include <cmath>
#include <string>

namespace QEV::Audio {
namespace {

    using Utility::QEVDebug;
    using Utility::QEVDebugExtensions;

} // namespace

AudioHandler::AudioHandler(std::vector<Engine::AudioClipPtr> clips)
    : audio_clips(std::move(clips))
{
}

bool AudioHandler::CanChange(std::string_view name) const
{
    if (!started)
        return true;
    QEVDebugExtensions::Error(QEVDebug::Audio, "Can't be changed " + std::string(name) + " after start");
    return false;
}

// ---- Before start only ------------------------------------------------------------------------

AudioHandler& AudioHandler::Group(int index)
{
    if (CanChange("Group"))
        stream_group_id = index;
    return *this;
}

AudioHandler& AudioHandler::LikeVoice() { return Group(AudioGroupSettings::VOICE); }

AudioHandler& AudioHandler::LikeMusic() { return Group(AudioGroupSettings::MUSIC); }

AudioHandler& AudioHandler::AllowDuplicate(bool allow)
{
    if (CanChange("AllowDuplicate"))
        duplicates_allowed = allow;
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore)
{
    if (CanChange("Ignore Pause"))
        ignore_pause = ignore;
    return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds)
{
    if (CanChange("StartTime"))
        start_time = seconds;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> values)
{
    if (CanChange("Intervals"))
        intervals = std::move(values);
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& values)
{
    if (!CanChange("Intervals") || values.empty())
        return *this;
    if (intervals.empty()) {
        intervals = values;
        return *this;
    }
    // Adds by position and does not lengthen an existing list; surplus values are dropped.
    for (size_t i = 0; i < intervals.size() && i < values.size(); ++i)
        intervals[i] += values[i];
    return *this;
}

// ---- Forwarding -------------------------------------------------------------------------------

AudioHandler& AudioHandler::Volume(float value)
{
    // Before the start a negative value becomes full volume, 1; afterwards it is passed on
    // unchanged.
    if (started)
        playingSound.Volume(value);
    else
        volume = value < 0.0f ? 1.0f : value;
    return *this;
}

AudioHandler& AudioHandler::Loop(bool value)
{
    if (started) {
        playingSound.Loop(value);
    } else {
        loop = value;
        // -1 stands for endless and 0 for no repeat. Loops keeps the two fields in step as well: a
        // negative count also sets loop.
        repeats = value ? -1 : 0;
    }
    return *this;
}

AudioHandler& AudioHandler::Loops(int repetitions)
{
    if (started) {
        playingSound.Loops(repetitions);
    } else {
        loop = repetitions < 0;
        repeats = repetitions;
    }
    return *this;
}

AudioHandler& AudioHandler::Pitch(float value)
{
    if (started)
        playingSound.Pitch(value);
    else
        pitch = value;
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(Engine::AudioMixerGroupPtr group)
{
    if (started)
        playingSound.MixerGroup(std::move(group));
    else
        mixer_group = std::move(group);
    return *this;
}

AudioHandler& AudioHandler::OnComplete(AudioAction callback)
{
    // Earlier callbacks are kept; before the start the new one is chained after them.
    if (started)
        playingSound.OnComplete(std::move(callback));
    else
        complete_action = CombineActions(complete_action, callback);
    return *this;
}

AudioHandler& AudioHandler::OnStop(AudioAction callback)
{
    if (started)
        playingSound.OnStop(std::move(callback));
    else
        stop_action = CombineActions(stop_action, callback);
    return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall()
{
    managed_call_stop = false;
    return *this;
}

// ---- Starting ---------------------------------------------------------------------------------

PlayingSound AudioHandler::Start() { return Start(nullptr); }

PlayingSound AudioHandler::Start(Engine::AudioSource* source)
{
    // A second start returns the first handle and ignores its source argument.
    if (started)
        return playingSound;
    // Set before the work and kept when the start is refused, so a refused request cannot be tried
    // again through the same handler.
    started = true;
    playingSound = InternalStart(source);
    return playingSound;
}

PlayingSound AudioHandler::Playing() { return Start(nullptr); }

PlayingSound AudioHandler::InternalStart(Engine::AudioSource* source)
{
    // With nothing to play both actions still run, so a caller waiting for the end can go on.
    // Deferring them to the next frame lets Start return first.
    if (audio_clips.empty()) {
        if (complete_action)
            NextFrameCall::Add(complete_action);
        if (stop_action)
            NextFrameCall::Add(stop_action);
        return PlayingSound::Empty;
    }
    if (!AudioControllerBase::IsValidPlay()) {
        // On the persistent host: a request refused during a switch would otherwise lose its stop
        // action with the scene being unloaded. A stop action bound to a destroyed component is
        // skipped.
        if (stop_action)
            DelayedCallHandler::Invoke(nullptr, stop_action, 1.0f, false, true);
        return PlayingSound::Empty;
    }
    AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
    if (!group)
        return PlayingSound::Empty;

    // Only the first clip's name is compared. A match takes over this request's callbacks and
    // settings in place of a second stream, and complete_action is then cleared because the
    // running sound carries it.
    if (!duplicates_allowed && audio_clips.front()) {
        PlayingSound running = group->GetPlaying(audio_clips.front()->name());
        if (running.HasStream()) {
            running.OnComplete(complete_action).OnStop(stop_action).Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
            if (running.IsSequence())
                running.Loops(repeats);
            else
                running.Loop(loop);
            complete_action = {};
            return running;
        }
    }

    if (audio_clips.size() == 1 && repeats <= 1 && intervals.empty() && !audio_clips.front())
        return PlayingSound::Empty;
    group->OnPrepareNewSound();
    std::shared_ptr<AudioStream> stream = source ? AudioStream::Create(source, group) : group->GetEmpty();
    if (!stream)
        return PlayingSound::Empty;
    // True for one clip without intervals and at most one repeat. An endless loop has repeats -1
    // and qualifies; Loops(2) does not.
    const bool firstOnly = audio_clips.size() <= 1 && repeats <= 1 && intervals.empty();
    PlayingSound handle = stream->Play(*this, firstOnly);
    complete_action = {};
    return handle;
}

PlayingSound AudioHandler::StartPhrase(std::function<void(bool)> animation_action)
{
    // Skipped once started, because Group would only log an error. A muted voice group returns
    // before Start, so the handler stays unstarted and can be started later.
    if (!started) {
        LikeVoice();
        AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
        if (group && group->IsMuted())
            return PlayingSound::Empty;
    }
    PlayingSound handle = Playing();
    // The animation runs only for a sound that really plays, and stops however the sound ends.
    if (animation_action && handle.HasStream()) {
        animation_action(true);
        handle.OnStop(AudioAction([animation_action] { animation_action(false); }));
    }
    return handle;
}

float AudioHandler::CalculateFullLength() const
{
    if (audio_clips.empty())
        return 0.1f;
    // The floor keeps a pitch of 0 from dividing by zero, and the sign is dropped so that lengths
    // stay positive.
    const float magnitude = std::max(std::fabs(pitch), 0.01f);
    // The sum covers one pass, without repeats. Clips of 2 and 3 seconds with intervals 0.5 and 1
    // at pitch 2 give 0.1 + 1.5 + 2.5 = 4.1, plus one frame time per clip. A null clip's interval
    // carries over to the next.
    float result = 0.1f;
    float pending = 0.0f;
    for (size_t k = 0; k < audio_clips.size(); ++k) {
        if (k < intervals.size())
            pending += intervals[k];
        if (audio_clips[k]) {
            result += pending + audio_clips[k]->length() / magnitude + Engine::Time::deltaTime();
            pending = 0.0f;
        }
    }
    return result + pending;
}

// Converting an unstarted handler to a number starts the sound, so a plain float assignment has a
// side effect. It then answers the full length, or 0.1 without a stream; once started, it answers
// the time left.
AudioHandler::operator float()
{
    if (started)
        return playingSound.TimeLeft();
    PlayingSound handle = Start();
    return handle.HasStream() ? handle.Length() : 0.1f;
}

} // namespace QEV::Audio
