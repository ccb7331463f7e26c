#pragma once
// AudioController: the game's static audio facade. One call (a sound name, a clip, clips with
// intervals, or a list of names with a pause) becomes a started play request of the audio
// controller in the named group; the forms with a caller's source play on that source and answer
// the started sound's time left. Stateless over the groups of AudioControllerBase.
//
// GetGroup is unguarded: a group index that the settings record did not build is a programming
// error and throws std::out_of_range (AudioHandlerExtensions::Container is the guarded lookup).
// Main thread only.
#include "media/audio/AudioAction.h"
#include "media/audio/AudioControllerBase.h"
#include "media/audio/StreamGroup.h"

#include <string>
#include <string_view>
#include <vector>

namespace QEV {

class AudioController : public Audio::AudioControllerBase {
public:
    AudioController() = delete;

    static Audio::AudioStreamContainer& GetGroup(StreamGroup group);

    // ---- Playing (started) --------------------------------------------------------------------
    static Audio::PlayingSound PlaySound(const std::string& snd_name, StreamGroup group = StreamGroup::FX,
        float volume_override = 1.0f, bool loop = false);
    static Audio::PlayingSound PlaySound(const Engine::AudioClipPtr& clip, StreamGroup group = StreamGroup::FX,
        float volume_override = 1.0f, bool loop = false);
    static Audio::PlayingSound PlaySound(const std::vector<Engine::AudioClipPtr>& clips, StreamGroup group = StreamGroup::FX,
        std::vector<float> intervals = {}, float volume_override = 1.0f, bool loop = false);
    // A queue of names ("||<seconds>" items are pauses); a positive interval is added before
    // every entry.
    static Audio::PlayingSound PlaySound(const std::vector<std::string>& snd_name, StreamGroup group = StreamGroup::FX,
        float interval = 0.0f, float volume_override = 1.0f, bool loop = false);

    // ---- Playing on the caller's source: the answer is the time left -----------------------------
    static float PlaySound(const std::string& snd_name, Engine::AudioSource* custom_src, StreamGroup group = StreamGroup::FX,
        float volume_override = 1.0f, bool loop = false, float pitch = 1.0f, Audio::AudioAction on_complete = {});
    static float PlaySound(const Engine::AudioClipPtr& clip, Engine::AudioSource* custom_src, StreamGroup group = StreamGroup::FX,
        float volume_override = 1.0f, bool loop = false, float pitch = 1.0f, Audio::AudioAction on_complete = {});
    static float PlaySound(const std::vector<Engine::AudioClipPtr>& clips, Engine::AudioSource* custom_src,
        StreamGroup group = StreamGroup::FX, std::vector<float> intervals = {}, float volume_override = 1.0f,
        bool loop = false, float pitch = 1.0f, Audio::AudioAction on_complete = {});
    static float PlaySound(const std::vector<std::string>& snd_name, Engine::AudioSource* custom_src,
        StreamGroup group = StreamGroup::FX, float interval = 0.0f, float volume_override = 1.0f, bool loop = false,
        float pitch = 1.0f, Audio::AudioAction on_complete = {});

    // ---- Stopping and asking ------------------------------------------------------------------
    // Every sound of the group stops at once.
    static void Release(StreamGroup group);
    using AudioControllerBase::Release;
    static int StopSound(std::string_view snd_name, StreamGroup group);
    using AudioControllerBase::StopSound;
    // Current clips only (not the rest of a sequence).
    static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group);
    using AudioControllerBase::IsSoundPlaying;

    // ---- Volume and mute ----------------------------------------------------------------------
    static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
    // The MUSIC group's mute, stored.
    static void EnableMusic(bool param);
    // Not stored.
    static void SetStreamsVolume(StreamGroup group, float volume);
    static void SetStreamsVolume(float volume, StreamGroup group);
    // The music-like groups' or the others' volume, not stored.
    static void SetStreamsVolume(float volume, bool is_music);
    // The group's volume field (without its multiplier).
    static float GetGroupVolume(StreamGroup group);
    static float GetStreamVolume(StreamGroup group);

private:
    static Audio::AudioHandler Request(const std::vector<std::string>& snd_name, StreamGroup group, float interval,
        float volume_override, bool loop);
};

} // namespace QEV
