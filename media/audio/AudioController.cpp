/*
 * Turns a play call into a request from the base controller's Play, sets group, volume and loop on
 * it, and starts it at once. Forms without a source return the playing handle; forms with one pass
 * through a shared helper that adds pitch and completion action and returns the time left. The
 * stop, query, mute and volume calls look up one group or pass to the base class. There a group
 * that was not built throws, while a play call for it does not throw but starts nothing.
 */
#include "media/audio/AudioController.h"

#include <stdexcept>

namespace QEV {

using Audio::AudioHandler;
using Audio::AudioStreamContainer;
using Audio::PlayingSound;

namespace {

    // Pitch and completion action go in before Start, so they are part of the request instead of
    // being forwarded to a running sound. A null source is allowed: the group then supplies the
    // stream.
    float Started(AudioHandler& handler, Engine::AudioSource* custom_src, float pitch, Audio::AudioAction on_complete)
    {
        return handler.Pitch(pitch).OnComplete(std::move(on_complete)).Start(custom_src).TimeLeft();
    }

} // namespace

AudioStreamContainer& AudioController::GetGroup(StreamGroup group)
{
    const int index = GroupIndex(group);
    // Checked here because the base lookup answers a bad index with null, and the result is
    // dereferenced below. GroupCount also builds the groups on first use. With three groups,
    // indices 0 to 2 pass and 3 throws.
    if (index < 0 || size_t(index) >= GroupCount())
        throw std::out_of_range("StreamGroup " + std::to_string(index) + " has no sound group");
    return *AudioControllerBase::GetGroup(index);
}

// ---- Playing ---------------------------------------------------------------------------------

AudioHandler AudioController::Request(const std::vector<std::string>& snd_name, StreamGroup group, float interval,
    float volume_override, bool loop)
{
    AudioHandler handler = Play(snd_name);
    handler.Group(GroupIndex(group)).Volume(volume_override).Loop(loop);
    // Play may already have filled the intervals from pause items, so this pause is added to them,
    // not set. For {"a", "||1", "b"} and interval 0.5, the intervals {0, 1} become {0.5, 1.5}; the
    // third value has no partner and is dropped.
    if (interval > 0.0f)
        handler.AddIntervals(std::vector<float>(snd_name.size(), interval));
    return handler;
}

PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override, bool loop)
{
    return Play(std::vector<std::string> { snd_name }).Group(GroupIndex(group)).Volume(volume_override).Loop(loop).Start();
}

PlayingSound AudioController::PlaySound(const Engine::AudioClipPtr& clip, StreamGroup group, float volume_override, bool loop)
{
    return Play(std::vector<Engine::AudioClipPtr> { clip }).Group(GroupIndex(group)).Volume(volume_override).Loop(loop).Start();
}

PlayingSound AudioController::PlaySound(const std::vector<Engine::AudioClipPtr>& clips, StreamGroup group,
    std::vector<float> intervals, float volume_override, bool loop)
{
    // A clip list has no pause items, so the caller's intervals replace an empty list and nothing
    // needs adding up.
    return Play(clips).Group(GroupIndex(group)).Volume(volume_override).Loop(loop).Intervals(std::move(intervals)).Start();
}

PlayingSound AudioController::PlaySound(const std::vector<std::string>& snd_name, StreamGroup group, float interval,
    float volume_override, bool loop)
{
    return Request(snd_name, group, interval, volume_override, loop).Start();
}

float AudioController::PlaySound(const std::string& snd_name, Engine::AudioSource* custom_src, StreamGroup group,
    float volume_override, bool loop, float pitch, Audio::AudioAction on_complete)
{
    AudioHandler handler = Play(std::vector<std::string> { snd_name });
    handler.Group(GroupIndex(group)).Volume(volume_override).Loop(loop);
    return Started(handler, custom_src, pitch, std::move(on_complete));
}

float AudioController::PlaySound(const Engine::AudioClipPtr& clip, Engine::AudioSource* custom_src, StreamGroup group,
    float volume_override, bool loop, float pitch, Audio::AudioAction on_complete)
{
    AudioHandler handler = Play(std::vector<Engine::AudioClipPtr> { clip });
    handler.Group(GroupIndex(group)).Volume(volume_override).Loop(loop);
    return Started(handler, custom_src, pitch, std::move(on_complete));
}

float AudioController::PlaySound(const std::vector<Engine::AudioClipPtr>& clips, Engine::AudioSource* custom_src,
    StreamGroup group, std::vector<float> intervals, float volume_override, bool loop, float pitch,
    Audio::AudioAction on_complete)
{
    AudioHandler handler = Play(clips);
    handler.Group(GroupIndex(group)).Volume(volume_override).Loop(loop).Intervals(std::move(intervals));
    return Started(handler, custom_src, pitch, std::move(on_complete));
}

float AudioController::PlaySound(const std::vector<std::string>& snd_name, Engine::AudioSource* custom_src,
    StreamGroup group, float interval, float volume_override, bool loop, float pitch, Audio::AudioAction on_complete)
{
    AudioHandler handler = Request(snd_name, group, interval, volume_override, loop);
    return Started(handler, custom_src, pitch, std::move(on_complete));
}

// ---- Stopping and asking ---------------------------------------------------------------------

void AudioController::Release(StreamGroup group) { GetGroup(group).StopSounds(0.0f); }

int AudioController::StopSound(std::string_view snd_name, StreamGroup group) { return GetGroup(group).StopSound(snd_name, 0.0f); }

bool AudioController::IsSoundPlaying(std::string_view snd_name, StreamGroup group)
{
    return GetGroup(group).IsSoundPlaying(snd_name, false);
}

// ---- Volume and mute -------------------------------------------------------------------------

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) { GetGroup(group).Mute(param, save_settings); }

// Enabling is the inverse of muting, hence the negation. The master volume is left alone, so
// enabled music can still be silent.
void AudioController::EnableMusic(bool param) { GetGroup(StreamGroup::MUSIC).Mute(!param, true); }

void AudioController::SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume, false); }

void AudioController::SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }

// The flag picks a family of groups, not one group: the base calls walk every group whose
// IsMusicLike matches it and give each the same volume.
void AudioController::SetStreamsVolume(float volume, bool is_music)
{
    if (is_music)
        SetMusicVolume(volume, false);
    else
        SetSoundsVolume(volume, false);
}

float AudioController::GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }

float AudioController::GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }

} // namespace QEV
