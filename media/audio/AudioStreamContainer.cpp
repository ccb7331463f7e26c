/*
 * Applies group-wide audio settings to a pool of streams and answers questions about what the pool
 * is playing. A volume or mute change is pushed to the streams in elements and raised as an event;
 * a timed volume change does this once per step, from a routine that works on the same volume
 * field. Stop and is-playing requests look at the pool first and then pass a counter to event
 * handlers, so that other code can add its own sounds. Loops that stop streams run over a copy of
 * elements, since a stop may unbind a stream while the loop is running.
 */
#include "media/audio/AudioStreamContainer.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/services/CoroutineHandler.h"
#include "core/services/NextFrameCall.h"
#include "core/utility/Utils.h"
#include "media/audio/AudioStream.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Preferences.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace QEV::Audio {
namespace {

    using Utility::QEVDebug;
    using Utility::QEVDebugExtensions;

    // Serves both as the wait between two fade steps and as the time each step is sized for; a
    // fade keeps its duration only while the two agree.
    constexpr float kFadeStepSeconds = 0.2f;
    // Compared with the whole pool, idle streams and streams over callers' sources included.
    constexpr size_t kManyStreams = 16;

    // A number as the log shows it: "0", "0.5", "1.25".
    std::string NumberText(float value)
    {
        std::ostringstream text;
        // Keeps the decimal separator a point, whatever global locale the program has set.
        text.imbue(std::locale::classic());
        text << value;
        return text.str();
    }

} // namespace

AudioStreamContainer::AudioStreamContainer(AudioGroupSettings settings, std::string name)
    : stream_type_name(std::move(name))
    , group_settings(std::move(settings))
{
    // Only the starting value: SetSolo changes it later without touching group_settings. The
    // members are read here because both parameters have already been moved from.
    solo_playing = group_settings.isSoloGroup;
    // A group with nothing stored starts at volume 1 and unmuted; only a stored 1 counts as muted.
    volume = Engine::Preferences::GetFloat(settings_volume_pref + stream_type_name, 1.0f);
    mute = Engine::Preferences::GetInt(settings_muted_pref + stream_type_name, 0) == 1;
    Engine::SceneObject* holder = Engine::SceneObject::Create("[" + stream_type_name + "] AudioSources");
    Engine::DontDestroyOnLoad(holder);
    src_parent = holder;
}

AudioStreamContainer::~AudioStreamContainer()
{
    // The fade routine holds a plain pointer to this group, so it must end before the members go.
    CoroutineHandler::Stop(fadeVolumeAction);
    // Streams may outlive the group, because a PlayingSound shares ownership of its stream. This
    // loop runs over the live vector, so DetachFromContainer must leave elements unchanged.
    for (const auto& stream : elements)
        stream->DetachFromContainer();
}

// ---- Volume and mute --------------------------------------------------------------------------

void AudioStreamContainer::StorePrefsVolume(float value)
{
    Engine::Preferences::SetFloat(settings_volume_pref + stream_type_name, value);
    NextFrameCall::SavePrefs();
}

void AudioStreamContainer::SetVolume(float value, bool save_prefs)
{
    // An immediate change ends a running fade, which would overwrite it at its next step.
    CoroutineHandler::Stop(fadeVolumeAction);
    fadeVolumeAction = {};
    if (save_prefs)
        StorePrefsVolume(value);
    // Computed from the argument, because VolumeMultiplierForStreams() would still use the old
    // volume here. With a multiplier of 0.5 and a value of 0.8 the streams get 0.4.
    const float effective = group_settings.volume_multiplier * value;
    for (const auto& stream : elements)
        stream->OnGroupVolume(effective);
    // A throwing handler is logged and the new volume is still stored afterwards.
    try {
        OnGroupVolumeChanged(effective);
    } catch (...) {
        Utils::LogCurrentException("Audio group " + stream_type_name);
    }
    // Stored after the event: handlers that read Volume() still see the old value.
    volume = value;
}

void AudioStreamContainer::SetVolume(float value, float duration, bool save_prefs)
{
    // The negated test also sends a NaN duration down the immediate path, together with zero and
    // negative ones, so the division below gets a positive number.
    if (!(duration > 0.0f)) {
        SetVolume(value, save_prefs);
        return;
    }
    // The final value is stored at once, so a fade that is cut short still leaves the requested
    // volume in the preferences.
    if (save_prefs)
        StorePrefsVolume(value);
    CoroutineHandler::Stop(fadeVolumeAction);
    const float target = std::clamp(value, 0.0f, 1.0f);
    // Sized to cover the distance in duration seconds: from 1 to 0.5 over 2 s it is 0.5 * 0.2 / 2
    // = 0.05, which makes ten steps. The distance starts at the current volume, so a fade that
    // replaces a running one goes on from where that one stopped.
    const float step = std::fabs(volume - target) * kFadeStepSeconds / duration;
    fadeVolumeAction = CoroutineHandler::Start(FadeVolumeRoutine(this, target, step));
}

Engine::Routine AudioStreamContainer::FadeVolumeRoutine(AudioStreamContainer* group, float target, float step)
{
    // The group outlives its routine: its destructor stops it.
    for (;;) {
        // The exact comparison works because the last step assigns target itself. It is met one
        // wait after that step, or at once when the volume already equals the target.
        if (group->volume == target) {
            group->fadeVolumeAction = {};
            co_return;
        }
        const float distance = target - group->volume;
        // A little slack, so that five steps of 0.2 reach the target despite float rounding.
        group->volume = std::fabs(distance) <= step * 1.0001f ? target : group->volume + (distance > 0.0f ? step : -step);
        group->ApplyVolumeToStreams();
        // Here volume is already updated, so handlers that read Volume() see the new step, unlike
        // in the immediate SetVolume.
        group->RaiseVolumeChanged();
        co_yield Engine::WaitForRealSeconds { kFadeStepSeconds };
    }
}

void AudioStreamContainer::ApplyVolumeToStreams()
{
    const float effective = VolumeMultiplierForStreams();
    for (const auto& stream : elements)
        stream->OnGroupVolume(effective);
}

void AudioStreamContainer::RaiseVolumeChanged()
{
    try {
        OnGroupVolumeChanged(group_settings.volume_multiplier * volume);
    } catch (...) {
        Utils::LogCurrentException("Audio group " + stream_type_name);
    }
}

void AudioStreamContainer::Mute(bool param, bool save_prefs)
{
    mute = param;
    if (save_prefs) {
        Engine::Preferences::SetInt(settings_muted_pref + stream_type_name, param ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // A stream muted on its own is left alone, so unmuting the group does not make it audible.
    for (const auto& stream : elements) {
        if (stream->mute_self)
            continue;
        if (Engine::AudioSource* source = stream->Source())
            source->SetMute(param);
    }
    groupMuted.Invoke(param);
}

void AudioStreamContainer::SetHandleTimeScale(bool handle)
{
    handle_time_scale = handle;
    // Runs for switching on as well as off: each source gets its stream's own pitch again, so no
    // earlier scaling stays on it.
    for (const auto& stream : elements) {
        if (Engine::AudioSource* source = stream->Source())
            source->SetPitch(stream->pitch_self);
    }
}

// ---- Sounds -----------------------------------------------------------------------------------

void AudioStreamContainer::RaiseCounter(PlainEvent<void(std::optional<std::string_view>, int&)>& event,
    std::optional<std::string_view> snd_name, int& counter)
{
    try {
        // The counter is a reference, so what handlers added before one of them threw is kept, and
        // the caller goes on with it.
        event(snd_name, counter);
    } catch (...) {
        Utils::LogCurrentException("Audio group " + stream_type_name);
    }
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration)
{
    if (snd_name.empty())
        return 0;
    QEVDebugExtensions::Log(QEVDebug::Audio,
        "StopSound " + std::string(snd_name) + " with fade " + NumberText(fade_duration));
    int count = 0;
    // Over a copy: stopping unbinds streams over callers' sources.
    const std::vector<std::shared_ptr<AudioStream>> streams = elements;
    for (const auto& stream : streams) {
        // The search covers the whole sequence, so a sequence is stopped even when the named clip
        // is not its current one.
        if (stream->IsPlayingClip(snd_name, true)) {
            stream->Stop(fade_duration);
            ++count;
        }
    }
    // Handlers may add their own stops: two pooled streams plus one counted by a handler return 3.
    RaiseCounter(OnStopSound, snd_name, count);
    return count;
}

void AudioStreamContainer::StopSounds(float fade_duration)
{
    const std::vector<std::shared_ptr<AudioStream>> streams = elements;
    for (const auto& stream : streams)
        stream->Stop(fade_duration);
    // Starts at the pool size, idle streams included, so it is not the number of sounds that were
    // playing.
    int count = int(streams.size());
    RaiseCounter(OnStopSound, std::nullopt, count);
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence)
{
    if (snd_name.empty())
        return false;
    for (const auto& stream : elements) {
        if (stream->IsPlayingClip(snd_name, searchInWholeSequence))
            return true;
    }
    // Handlers are asked only when the pool has no match; a positive count means yes.
    int counter = 0;
    RaiseCounter(OnSoundPlayingRequest, snd_name, counter);
    return counter > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny()
{
    for (const auto& stream : elements) {
        if (stream->playing)
            return true;
    }
    int counter = 0;
    RaiseCounter(OnSoundPlayingRequest, std::nullopt, counter);
    return counter > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const
{
    if (snd_name.empty())
        return PlayingSound::Empty;
    for (const auto& stream : elements) {
        // A sound that is fading out is on its way out: it is not joined.
        if (stream->IsPlayingClip(snd_name, true) && !stream->IsStopping())
            return PlayingSound(stream);
    }
    return PlayingSound::Empty;
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const
{
    std::vector<PlayingSound> result;
    // Unlike GetPlaying, this does not leave out sounds that are fading out.
    for (const auto& stream : elements) {
        if (stream->playing)
            result.emplace_back(stream);
    }
    return result;
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty()
{
    Engine::SceneObject* holder = src_parent.Get();
    // Only an idle stream on the holder is reused; one over a caller's source is passed over. With
    // the holder gone nothing matches and the method ends in null, which callers must handle.
    for (const auto& stream : elements) {
        if (!stream->playing && holder && stream->IsAttachedTo(holder))
            return stream;
    }
    QEVDebugExtensions::Log(QEVDebug::Audio, "Creating new stream on group " + stream_type_name);
    // This only reports, and only in the editor: the new stream is still created.
    if (Utils::isEditor() && elements.size() >= kManyStreams) {
        std::string text = "Too many [" + std::to_string(elements.size()) + "] sound streams are created for "
            + stream_type_name + " group.\nIt is recommended to take measures to reduce their number.\n"
            + "List active streams now:\n";
        for (size_t i = 0; i < elements.size(); ++i) {
            if (elements[i]->playing && elements[i]->IsAttachedTo(holder))
                text += std::to_string(i) + ". " + elements[i]->GetClipName() + "\n";
        }
        QEVDebugExtensions::Error(QEVDebug::Audio, text);
    }
    if (!holder) {
        QEVDebugExtensions::Error(QEVDebug::Audio, "The holder of group " + stream_type_name + " is gone");
        return nullptr;
    }
    return AudioStream::Create(holder->AddComponent<Engine::AudioSource>(), this);
}

void AudioStreamContainer::OnPrepareNewSound()
{
    if (!solo_playing)
        return;
    int left = 0;
    const std::vector<std::shared_ptr<AudioStream>> streams = elements;
    for (const auto& stream : streams) {
        if (stream->HasOnComplete()) {
            ++left;
            QEVDebugExtensions::Error(QEVDebug::Audio, "[" + stream_type_name + "] Sound " + stream->GetClipName()
                    + " cannot be stopped due to SOLO playback, as it has listeners for OnComplete.");
            continue;
        }
        stream->Stop(0.0f);
    }
    // With five streams, one of them having a listener, the count starts at 4; idle streams are
    // included.
    int count = int(streams.size()) - left;
    RaiseCounter(OnStopSound, std::nullopt, count);
}

// ---- Streams ----------------------------------------------------------------------------------

void AudioStreamContainer::BindStream(const std::shared_ptr<AudioStream>& stream)
{
    // A stream held twice would be stopped and counted twice, so duplicates are dropped, as is
    // null.
    if (stream && std::find(elements.begin(), elements.end(), stream) == elements.end())
        elements.push_back(stream);
}

void AudioStreamContainer::UnbindStream(const AudioStream* stream)
{
    // Compares addresses only, so an unknown pointer changes nothing. The erase may release the
    // last reference, so a caller that uses the stream afterwards must hold its own.
    auto found = std::find_if(elements.begin(), elements.end(), [stream](const auto& s) { return s.get() == stream; });
    if (found != elements.end())
        elements.erase(found);
}

} // namespace QEV::Audio
