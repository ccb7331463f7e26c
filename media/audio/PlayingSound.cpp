/*
 * Resolves a handle to its stream anew on each call, so no result is remembered between calls.
 * Live() decides whether the handle still names its sound, and CheckAllow() adds the log message
 * on top. Setters and most getters go through CheckAllow(); the stops, the identity methods and a
 * few getters use Live() and stay quiet on a finished sound. The handle shares ownership of the
 * stream, so these checks can read it even after its group has dropped it.
 */
#include "media/audio/PlayingSound.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/services/NextFrameCall.h"
#include "core/utility/Utils.h"
#include "media/audio/AudioControllerBase.h"
#include "media/audio/AudioSequenceStream.h"
#include "media/audio/AudioStream.h"
#include "media/audio/AudioStreamContainer.h"

#include <functional>

namespace QEV::Audio {
namespace {

    using Utility::QEVDebug;
    using Utility::QEVDebugExtensions;

    // Holds its own copy of the handle, so disposing the caller's handle does not end the wait. A
    // sound that ends while new sounds are not allowed leaves the handle empty, and the wait then
    // goes on until IsValidPlay() answers true.
    class PlayingSoundWait final : public Engine::CustomWait {
    public:
        explicit PlayingSoundWait(PlayingSound sound)
            : _sound(std::move(sound))
        {
        }
        bool KeepWaiting() override
        {
            if (_sound.HasStream())
                return true;
            return !AudioControllerBase::IsValidPlay();
        }

    private:
        PlayingSound _sound;
    };

} // namespace

// Built without a stream, so warnings stay off and using it logs nothing.
const PlayingSound PlayingSound::Empty {};

PlayingSound::PlayingSound(std::shared_ptr<AudioStream> stream)
{
    // A null or idle stream leaves the handle just like Empty, with warnings off. Only a handle
    // that once named a running sound complains later.
    if (!stream || !stream->playing)
        return;
    // Read before the move below, which leaves the parameter null.
    _playId = stream->PlayId();
    _stream = std::move(stream);
    _allowWarnings = true;
}

AudioStream* PlayingSound::Live() const
{
    // The playing flag alone is not enough, because streams are reused. A handle made for play id
    // 7 reads empty once the same stream plays under id 8.
    if (_stream && _stream->playing && _stream->PlayId() == _playId)
        return _stream.get();
    return nullptr;
}

bool PlayingSound::HasStream() const { return Live() != nullptr; }

AudioStream* PlayingSound::CheckAllow() const
{
    AudioStream* stream = Live();
    if (!stream && _allowWarnings)
        QEVDebugExtensions::Log(QEVDebug::Audio, "Can not access the stream because it is already completed!");
    return stream;
}

// ---- Setters ----------------------------------------------------------------------------------

PlayingSound& PlayingSound::OnComplete(AudioAction callback)
{
    AudioStream* stream = CheckAllow();
    // The sound is already over, so the callback is queued instead of being attached to a stream
    // that may now play something else. It does not run inside this call, so the caller's chain of
    // setters finishes first.
    if (!stream) {
        if (callback)
            NextFrameCall::Add(callback);
        return *this;
    }
    // Reports a completion listener on an endlessly looping sound, in the editor only; the
    // listener is still added.
    if (Utils::isEditor() && Loops() < 0)
        QEVDebugExtensions::Error(QEVDebug::Audio, AudioStream::wrongOnCompleteSubscribe);
    stream->OnComplete = CombineActions(stream->OnComplete, callback);
    return *this;
}

PlayingSound& PlayingSound::OnStop(AudioAction callback)
{
    AudioStream* stream = CheckAllow();
    if (!stream) {
        if (callback)
            NextFrameCall::Add(callback);
        return *this;
    }
    // A null callback is skipped here, so it never enters the listener list.
    if (callback)
        stream->OnStop += callback;
    return *this;
}

PlayingSound& PlayingSound::Volume(float volume)
{
    if (AudioStream* stream = CheckAllow())
        stream->SetVolume(volume < 0.0f ? 1.0f : volume);
    return *this;
}

PlayingSound& PlayingSound::Pitch(float pitch)
{
    if (AudioStream* stream = CheckAllow())
        stream->SetPitch(pitch);
    return *this;
}

PlayingSound& PlayingSound::MixerGroup(Engine::AudioMixerGroupPtr group)
{
    if (AudioStream* stream = CheckAllow())
        stream->SetOutputMixerGroup(std::move(group));
    return *this;
}

PlayingSound& PlayingSound::Mute(bool mute)
{
    if (AudioStream* stream = CheckAllow())
        stream->SetMute(mute);
    return *this;
}

PlayingSound& PlayingSound::Time(float seconds)
{
    if (AudioStream* stream = CheckAllow()) {
        // A live stream can still lack a source, so the pointer is checked here and in the getters
        // that use it.
        if (Engine::AudioSource* source = stream->Source())
            source->SetTime(seconds);
    }
    return *this;
}

PlayingSound& PlayingSound::Loops(int loops)
{
    if (AudioStream* stream = CheckAllow())
        stream->SetLoops(loops);
    return *this;
}

// An endless loop is written as -1 and a single play as 0, the same values that Loops() answers.
PlayingSound& PlayingSound::Loop(bool loop) { return Loops(loop ? -1 : 0); }

PlayingSound& PlayingSound::FadeVolume(float target, float duration, AudioAction callback)
{
    if (AudioStream* stream = CheckAllow())
        stream->SetSmoothVolume(duration, target, std::move(callback));
    return *this;
}

PlayingSound& PlayingSound::Stop()
{
    // Uses Live(), so stopping a sound that has already ended is a quiet no-op. The handle's own
    // reference keeps the stream object alive if the stop unbinds it from its group.
    if (AudioStream* stream = Live())
        stream->Stop();
    return *this;
}

PlayingSound& PlayingSound::Stop(float fade_duration)
{
    if (AudioStream* stream = Live())
        stream->Stop(fade_duration);
    return *this;
}

PlayingSound& PlayingSound::Pause(bool pause)
{
    if (AudioStream* stream = CheckAllow())
        stream->Pause(pause);
    return *this;
}

// ---- Getters ----------------------------------------------------------------------------------

bool PlayingSound::IsPlaying() const { return Live() != nullptr; }

bool PlayingSound::IsPaused() const
{
    AudioStream* stream = CheckAllow();
    return stream && stream->paused;
}

bool PlayingSound::Mute() const
{
    AudioStream* stream = CheckAllow();
    return stream && stream->mute_self;
}

float PlayingSound::Volume() const
{
    AudioStream* stream = CheckAllow();
    return stream ? stream->volume_self : 1.0f;
}

float PlayingSound::Pitch() const
{
    AudioStream* stream = CheckAllow();
    return stream ? stream->pitch_self : 1.0f;
}

float PlayingSound::Time() const
{
    AudioStream* stream = CheckAllow();
    Engine::AudioSource* source = stream ? stream->Source() : nullptr;
    return source ? source->time() : 0.0f;
}

Engine::AudioMixerGroupPtr PlayingSound::MixerGroup() const
{
    AudioStream* stream = CheckAllow();
    Engine::AudioSource* source = stream ? stream->Source() : nullptr;
    return source ? source->outputAudioMixerGroup() : nullptr;
}

bool PlayingSound::IgnoreListenerPause() const
{
    AudioStream* stream = CheckAllow();
    Engine::AudioSource* source = stream ? stream->Source() : nullptr;
    return source && source->ignoreListenerPause();
}

bool PlayingSound::Loop() const
{
    AudioStream* stream = CheckAllow();
    if (!stream)
        return false;
    // A sequence is judged by its repeats and not by the source's loop flag. One with 3 repeats
    // answers false here and 3 from Loops().
    if (stream->IsSequence())
        return stream->Sequence()->repeats == -1;
    Engine::AudioSource* source = stream->Source();
    return source && source->loop();
}

int PlayingSound::Loops() const
{
    AudioStream* stream = CheckAllow();
    if (!stream)
        return 0;
    if (stream->IsSequence())
        return stream->Sequence()->repeats;
    Engine::AudioSource* source = stream->Source();
    // A single clip knows only endless or once, so the answer is -1 or 0.
    return source && source->loop() ? -1 : 0;
}

bool PlayingSound::IsSequence() const
{
    AudioStream* stream = Live();
    return stream && stream->IsSequence();
}

Engine::AudioClipPtr PlayingSound::Clip() const
{
    AudioStream* stream = Live();
    Engine::AudioSource* source = stream ? stream->Source() : nullptr;
    return source ? source->clip() : nullptr;
}

float PlayingSound::TimeLeft() const
{
    AudioStream* stream = CheckAllow();
    // An empty handle answers 0.1 rather than zero, which is also what the conversion to float
    // gives.
    return stream ? stream->GetTimeLeft() : 0.1f;
}

float PlayingSound::Length() const
{
    AudioStream* stream = Live();
    return stream ? stream->GetLength() : 0.1f;
}

bool PlayingSound::TryGetSource(Engine::AudioSource*& custom_source) const
{
    // Cleared first, so the caller gets null on each path that returns false.
    custom_source = nullptr;
    AudioStream* stream = CheckAllow();
    // Refuses a stream that has no group, and one that plays on another object than its group's
    // holder.
    if (!stream || !stream->Container() || !stream->IsAttachedTo(stream->Container()->Holder()))
        return false;
    custom_source = stream->Source();
    return custom_source != nullptr;
}

// ---- Identity ---------------------------------------------------------------------------------

void PlayingSound::Dispose()
{
    // Only the handle is emptied; the sound plays on. The warning flag stays, so later use of a
    // handle that once had a sound still logs.
    _stream.reset();
    _playId = 0;
}

std::shared_ptr<Engine::CustomWait> PlayingSound::AsWait() const { return std::make_shared<PlayingSoundWait>(*this); }

size_t PlayingSound::GetHashCode() const
{
    // Depends on the live state: the hash becomes 0 when the sound ends, in line with empty
    // handles being equal. A hash container keyed by handles must therefore not rely on it past
    // the end of the sound.
    AudioStream* stream = Live();
    return stream ? std::hash<const void*>()(stream) ^ size_t(_playId) : 0;
}

bool operator==(const PlayingSound& a, const PlayingSound& b)
{
    AudioStream* left = a.Live();
    AudioStream* right = b.Live();
    // With at least one side empty, the pointers match only when both are null.
    if (!left || !right)
        return left == right;
    return left == right && a._playId == b._playId;
}

} // namespace QEV::Audio
