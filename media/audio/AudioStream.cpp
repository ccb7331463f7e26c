/*
 * Drives one audio source through the life of a sound. Play clears what the previous sound left,
 * copies the request's values onto the source, and starts either a single clip with its end
 * monitor or a sequence routine. Both of these finish in CompleteStream, which runs Stop and then
 * the completion action, while a fading stop runs a volume routine whose callback is Stop. The
 * playing flag guards these paths, so a second stop or completion does nothing. Routine callbacks
 * hold the stream weakly, and their handles are cleared before anything that could stop them from
 * within.
 */
#include "media/audio/AudioStream.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/services/CoroutineHandler.h"
#include "core/services/QEVSettings.h"
#include "core/utility/Utils.h"
#include "media/audio/AudioHandler.h"
#include "media/audio/AudioSequenceStream.h"
#include "media/audio/AudioStreamContainer.h"
#include "media/audio/PlayingSound.h"
#include "media/audio/WaitForEndAudio.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextCompare.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace QEV::Audio {
namespace {

    using Utility::QEVDebug;
    using Utility::QEVDebugExtensions;

    // Pitches nearer to 0 than this count as this (a length must stay finite).
    constexpr float kSmallestPitch = 0.01f;

    // The sign is dropped, so pitches 2 and -2 give the same length.
    float PitchMagnitude(float pitch) { return std::max(std::fabs(pitch), kSmallestPitch); }

    float MoveTowards(float current, float target, float maxDelta)
    {
        // Landing exactly on the target, never past it, is what lets the fade routine end on an
        // equality test.
        if (std::fabs(target - current) <= maxDelta)
            return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }

    // Moves the volume a little each frame until it equals target, then runs the callback. It
    // reads volume_self anew each time, so a SetVolume during the fade makes it go on from that
    // value at the same rate.
    Engine::Routine SmoothVolumeRoutine(std::weak_ptr<AudioStream> weak, float target, float rate, AudioAction callback)
    {
        for (;;) {
            std::shared_ptr<AudioStream> stream = weak.lock();
            if (!stream)
                co_return;
            if (stream->volume_self == target) {
                // The handle is cleared before the callback because the callback may call Stop,
                // which would otherwise stop this routine while it is still running.
                stream->smooth_volume_change_action = {};
                stream.reset();
                CallAction(callback);
                co_return;
            }
            // A source that ignores the listener pause fades in real time, so its fade still
            // advances when the time scale is 0.
            Engine::AudioSource* source = stream->Source();
            const float dt = source && source->ignoreListenerPause() ? Engine::Time::unscaledDeltaTime()
                                                                     : Engine::Time::deltaTime();
            stream->SetVolume(MoveTowards(stream->volume_self, target, rate * dt));
            // Without this the suspended routine would own the stream across frames and keep it
            // alive until the fade ended.
            stream.reset();
            co_yield Engine::NextFrame {};
        }
    }

} // namespace

// The end wait and the group binding both need the stream's shared pointer, which does not exist
// yet inside the constructor, so they are set up here. A null container gives a stream without a
// group.
std::shared_ptr<AudioStream> AudioStream::Create(Engine::AudioSource* source, AudioStreamContainer* container)
{
    std::shared_ptr<AudioStream> stream(new AudioStream(source, container));
    stream->endWait = std::make_shared<WaitForEndAudio>(stream);
    if (container)
        container->BindStream(stream);
    return stream;
}

AudioStream::AudioStream(Engine::AudioSource* source, AudioStreamContainer* container)
    : src(source)
    , container(container)
{
}

// Ends the routines still registered with the handler. Neither the stop listeners nor the
// completion action are called from here.
AudioStream::~AudioStream()
{
    if (sound_stop_monitor)
        CoroutineHandler::Stop(sound_stop_monitor);
    if (smooth_volume_change_action)
        CoroutineHandler::Stop(smooth_volume_change_action);
    if (sequence_playing)
        CoroutineHandler::Stop(std::static_pointer_cast<Engine::IRoutine>(sequence_playing));
}

// ---- Playing and stopping ---------------------------------------------------------------------

PlayingSound AudioStream::Play(AudioHandler& handler, bool firstOnly)
{
    Engine::AudioSource* source = src.Get();
    if (!source) {
        QEVDebugExtensions::Error(QEVDebug::Audio, "Play is called on null AudioSource");
        return PlayingSound::Empty;
    }
    // A reused stream starts clean: no routine of its earlier sound may touch the new one.
    StopVolumeRoutine();
    KillSoundStopMonitor();
    if (sequence_playing) {
        CoroutineHandler::Stop(std::static_pointer_cast<Engine::IRoutine>(sequence_playing));
        sequence_playing.reset();
    }
    stopping = false;
    // Handles to the earlier sound stop matching from here on, even though the stream object is
    // the same.
    ++playId;

    OnComplete = handler.complete_action;
    // This only warns: the completion action stays set, although an endless sequence does not
    // reach it unless its count is changed later.
    if (Utils::isEditor() && handler.repeats < 0 && OnComplete)
        QEVDebugExtensions::Error(QEVDebug::Audio, wrongOnCompleteSubscribe);
    OnStop.Clear();
    if (handler.stop_action)
        OnStop += handler.stop_action;

    // Must come before SetPitch, which reads this flag back from the source to decide whether the
    // time scale applies.
    source->SetIgnoreListenerPause(handler.ignore_pause);
    source->SetOutputAudioMixerGroup(handler.mixer_group);
    SetPitch(handler.pitch);
    source->SetMute(GroupMuted());
    playing = true;
    paused = false;
    mute_self = false;
    SetVolume(handler.volume);

    if (firstOnly) {
        // The caller must pass at least one clip, as front() on an empty list is undefined.
        const Engine::AudioClipPtr& clip = handler.audio_clips.front();
        source->SetLoop(handler.loop);
        source->SetClip(clip);
        // A start time beyond the clip wraps round: 7 s into a 5 s clip starts at 2 s. The length
        // test keeps fmod from dividing by zero, which would give NaN.
        source->SetTime(handler.start_time > 0.0f && clip->length() > 0.0f
                ? std::fmod(handler.start_time, clip->length())
                : 0.0f);
        source->Play();
        // A looping clip has no end to wait for. With managed_call_stop off no monitor is started
        // here, so the sound's end raises neither the stop event nor the completion.
        if (!handler.loop && handler.managed_call_stop)
            StartSoundStopMonitor();
        LogClip("Play");
    } else {
        // Looping is turned off on the source because each clip has to end for the sequence to
        // move on; repeats are counted by the routine.
        source->SetLoop(false);
        source->SetTime(0.0f);
        sequence_playing = std::make_shared<AudioSequenceStream>(weak_from_this(), handler.audio_clips,
            handler.intervals, handler.repeats, handler.CalculateFullLength(), endWait);
        if (QEVDebugExtensions::IsEnabled(QEVDebug::Audio)) {
            std::string names;
            for (const Engine::AudioClipPtr& clip : handler.audio_clips)
                names += (names.empty() ? "" : ", ") + (clip ? clip->name() : std::string("null"));
            QEVDebugExtensions::Log(QEVDebug::Audio, "Playing sequence " + names);
        }
        // Keep the routine when it has not already ended in its first step (an empty queue).
        std::shared_ptr<AudioSequenceStream> sequence = sequence_playing;
        CoroutineHandler::Start(std::static_pointer_cast<Engine::IRoutine>(sequence));
    }
    return PlayingSound(shared_from_this());
}

void AudioStream::Stop(float fade_duration)
{
    if (!playing)
        return;
    Engine::AudioSource* source = src.Get();
    // Written as a negated test so that a NaN duration also stops at once.
    if (!source || !(fade_duration > 0.0f)) {
        if (source)
            SetVolume(0.0f);
        Stop();
        return;
    }
    // A 3 s fade with 1.2 s of the clip left becomes 1.2 s. With nothing left it becomes 0, and
    // SetSmoothVolume then calls the callback, and so Stop, immediately.
    if (!source->loop())
        fade_duration = std::min(fade_duration, GetTimeLeft());
    // From here on the sound is being stopped: it must not complete naturally.
    stopping = true;
    KillSoundStopMonitor();
    if (sequence_playing)
        CoroutineHandler::Stop(std::static_pointer_cast<Engine::IRoutine>(sequence_playing));
    // Only the completion is dropped; the stop listeners stay and are raised by Stop when the fade
    // ends.
    OnComplete = {};
    std::weak_ptr<AudioStream> weak = weak_from_this();
    SetSmoothVolume(fade_duration, 0.0f, AudioAction([weak] {
        if (auto stream = weak.lock())
            stream->Stop();
    }));
}

// Ends the sound at once. Routines are stopped and the flags reset before the stop listeners run,
// so a listener that calls Stop again returns at the first check.
void AudioStream::Stop()
{
    if (!playing)
        return;
    // Unbinding or a stop listener may release the last outside reference, and members are still
    // used after both.
    std::shared_ptr<AudioStream> keepAlive = shared_from_this();
    StopVolumeRoutine();
    if (sequence_playing) {
        CoroutineHandler::Stop(std::static_pointer_cast<Engine::IRoutine>(sequence_playing));
        sequence_playing.reset();
    }
    KillSoundStopMonitor();
    playing = false;
    paused = false;
    stopping = false;
    // Streams on the group's holder stay in its list for reuse; one over a caller's source leaves
    // it here.
    if (container && !OnHolder())
        container->UnbindStream(this);
    if (Engine::AudioSource* source = src.Get()) {
        // Logged before the clip is removed, or the message would have no clip name.
        LogClip("Stopped");
        source->Stop();
        source->SetClip(nullptr);
    } else {
        QEVDebugExtensions::Log(QEVDebug::Audio, "Stop is called on null AudioSource");
    }
    OnComplete = {};
    OnStop.InvokeAndClear();
}

// Ends the sound as played to its end. The action is copied first because Stop clears OnComplete,
// and it is called last, when the stream is already idle.
void AudioStream::CompleteStream()
{
    if (!playing)
        return;
    std::shared_ptr<AudioStream> keepAlive = shared_from_this();
    AudioAction complete = OnComplete;
    LogClip("Completed");
    Stop();
    // An exception from the completion action is logged here, so it does not escape into the
    // routine that reported the end.
    try {
        CallAction(complete);
    } catch (...) {
        Utils::LogCurrentException("Audio On Complete");
    }
}

void AudioStream::Pause(bool pause)
{
    Engine::AudioSource* source = src.Get();
    if (!source) {
        QEVDebugExtensions::Error(QEVDebug::Audio, "Pause is called on null AudioSource");
        return;
    }
    if (!playing) {
        QEVDebugExtensions::Error(QEVDebug::Audio, "Pause is called on non-playing AudioStream");
        return;
    }
    // Repeating the present state does nothing, so the source is resumed only after a pause made
    // through this method.
    if (paused == pause)
        return;
    paused = pause;
    if (pause)
        source->Pause();
    else
        source->UnPause();
}

// ---- Values -----------------------------------------------------------------------------------

void AudioStream::SetVolume(float volume)
{
    // The stream's own volume is stored without the group's share, so a later group change can be
    // applied to it afresh. It is kept even when the source is gone.
    volume_self = volume;
    if (Engine::AudioSource* source = src.Get())
        source->SetVolume(GroupVolume() * volume);
}

// Keeps the plain pitch in pitch_self and gives the source a scaled one when the group follows the
// time scale: pitch 1.2 at time scale 0.5 plays at 0.6. The scale is read at the time of the call.
void AudioStream::SetPitch(float pitch)
{
    pitch_self = pitch;
    Engine::AudioSource* source = src.Get();
    if (!source)
        return;
    if (!GroupHandlesTimeScale() || source->ignoreListenerPause())
        source->SetPitch(pitch);
    else
        source->SetPitch(pitch * Engine::Time::timeScale());
}

// The group's mute wins: unmuting the stream in a muted group records the wish but leaves the
// source silent.
void AudioStream::SetMute(bool mute)
{
    mute_self = mute;
    if (Engine::AudioSource* source = src.Get())
        source->SetMute(mute || GroupMuted());
}

// Changes the repetitions of a sound already started. For a sequence the value replaces the passes
// left, counting the present one: 2 means this pass and one more.
void AudioStream::SetLoops(int loops)
{
    Engine::AudioSource* source = src.Get();
    if (sequence_playing) {
        if (source)
            source->SetLoop(false);
        sequence_playing->repeats = loops;
        return;
    }
    if (!source)
        return;
    // An endless clip must lose its monitor, while 0 or 1 lets the clip play out and makes sure a
    // monitor is there to report the end. Larger counts cannot be done by the source's loop flag,
    // so they are refused with an error.
    if (loops < 0) {
        source->SetLoop(true);
        KillSoundStopMonitor();
    } else if (loops <= 1) {
        source->SetLoop(false);
        StartSoundStopMonitor();
    } else {
        source->SetLoop(false);
        LogClip("Set repetitions not supported for started single play. Try set number of repetitions before Start playback.",
            true);
    }
}

// Replaces any fade in progress, whose callback is then never called. A duration of 0 or less sets
// the volume and runs the callback before returning.
void AudioStream::SetSmoothVolume(float duration, float target, AudioAction callback)
{
    StopVolumeRoutine();
    target = std::clamp(target, 0.0f, 1.0f);
    if (!(duration > 0.0f)) {
        SetVolume(target);
        CallAction(callback);
        return;
    }
    // A constant rate in volume per second: from 0.8 to 0.2 over 3 s it is 0.2 per second.
    const float rate = std::fabs(volume_self - target) / duration;
    smooth_volume_change_action = CoroutineHandler::Start(SmoothVolumeRoutine(weak_from_this(), target, rate, callback));
}

void AudioStream::SetOutputMixerGroup(Engine::AudioMixerGroupPtr group)
{
    if (Engine::AudioSource* source = src.Get())
        source->SetOutputAudioMixerGroup(std::move(group));
}

// Leaves volume_self alone: 0.5 in a group at 0.4 gives the source 0.2, and 0.5 again when the
// group returns to 1.
void AudioStream::OnGroupVolume(float groupVolume)
{
    if (Engine::AudioSource* source = src.Get())
        source->SetVolume(volume_self * groupVolume);
}

// ---- Watching ---------------------------------------------------------------------------------

void AudioStream::StartSoundStopMonitor()
{
    // One monitor at most, since a second would lose the handle of the first and leave it beyond
    // the reach of KillSoundStopMonitor.
    if (sound_stop_monitor)
        return;
    std::weak_ptr<AudioStream> weak = weak_from_this();
    sound_stop_monitor = CoroutineHandler::Start(Engine::Yield(std::static_pointer_cast<Engine::CustomWait>(endWait)),
        AudioAction([weak] {
            if (auto stream = weak.lock()) {
                // The monitor is already finishing, so its handle is forgotten before
                // CompleteStream, whose Stop would otherwise try to stop it from inside its own
                // callback.
                stream->sound_stop_monitor = {};
                stream->CompleteStream();
            }
        }),
        false, false);
}

void AudioStream::KillSoundStopMonitor()
{
    if (sound_stop_monitor)
        CoroutineHandler::Stop(sound_stop_monitor);
    sound_stop_monitor = {};
}

void AudioStream::StopVolumeRoutine()
{
    if (smooth_volume_change_action)
        CoroutineHandler::Stop(smooth_volume_change_action);
    smooth_volume_change_action = {};
}

// ---- Queries ----------------------------------------------------------------------------------

float AudioStream::GetTimeLeft() const
{
    if (!playing)
        return 0.1f;
    // For a sequence this is the whole length worked out at its start, not what remains.
    if (sequence_playing)
        return sequence_playing->length;
    Engine::AudioSource* source = src.Get();
    if (!source || !source->clip())
        return 0.0f;
    // Seconds of the clip still to play, at the speed it plays.
    const float left = (source->clip()->length() - source->time()) / PitchMagnitude(pitch_self);
    // With 4 s of a 10 s clip played at pitch 2, 3 s are left. The group's time scale is not
    // counted, as only pitch_self is used.
    return std::max(left, 0.0f);
}

float AudioStream::GetLength() const
{
    if (sequence_playing)
        return sequence_playing->length;
    Engine::AudioSource* source = src.Get();
    if (!source || !source->clip())
        return 0.0f;
    return source->clip()->length() / PitchMagnitude(pitch_self);
}

// Compares names without regard to case. Searching the whole sequence also finds clips already
// played or still to come; otherwise only the clip now on the source counts.
bool AudioStream::IsPlayingClip(std::string_view name, bool searchInWholeSequence) const
{
    if (!playing)
        return false;
    if (searchInWholeSequence && sequence_playing) {
        for (const Engine::AudioClipPtr& clip : sequence_playing->Clips()) {
            if (clip && Engine::EqualsIgnoringCase(clip->name(), name))
                return true;
        }
        return false;
    }
    Engine::AudioSource* source = src.Get();
    return source && source->clip() && Engine::EqualsIgnoringCase(source->clip()->name(), name);
}

std::string AudioStream::GetClipName() const
{
    Engine::AudioSource* source = src.Get();
    if (!source || !source->clip())
        return std::string();
    return source->clip()->name();
}

// A null object never matches, so a stream whose group has no holder is not taken for a pooled
// one.
bool AudioStream::IsAttachedTo(const Engine::SceneObject* object) const
{
    Engine::AudioSource* source = src.Get();
    return source && object && source->GetSceneObject() == object;
}

void AudioStream::LogClip(std::string_view message, bool error) const
{
    // Errors are logged whatever the setting; other messages return here before any text is built.
    if (!error && !QEVSettings::settings().audio_controller_debug)
        return;
    Engine::AudioSource* source = src.Get();
    std::string text = "Audio: " + (source ? source->name() : std::string("source is missing")) + " ["
        + GetClipName() + "] " + std::string(message);
    if (error)
        Engine::Log::Error(text);
    else
        Engine::Log::Info(text);
}

// ---- Group ------------------------------------------------------------------------------------

bool AudioStream::OnHolder() const { return container && IsAttachedTo(container->Holder()); }

// Without a group these three answer full volume, not muted and no time scaling, so a stream with
// no container plays on its own values.
float AudioStream::GroupVolume() const { return container ? container->VolumeMultiplierForStreams() : 1.0f; }

bool AudioStream::GroupMuted() const { return container && container->IsMuted(); }

bool AudioStream::GroupHandlesTimeScale() const { return container && container->HandleTimeScale(); }

} // namespace QEV::Audio
