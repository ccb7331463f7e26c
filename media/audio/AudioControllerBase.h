#pragma once
// AudioControllerBase: the framework's audio service, all static. It builds one sound group per
// audio group record of the settings record (index = group id: FX 0, VOICE 1, MUSIC 2 by
// default), holds the master volume (the listener volume, stored as "QEVMainVolume"), turns sound
// names into play requests (several names make a queue, in which items "||<seconds>" are
// pauses), stops and releases sounds, and keeps the gate for new sounds: when a scene switch
// covers the screen every group that is not music-like stops and new sounds are refused until the
// load has passed half way, or, after a switch that loads no scene, until the first request once
// no switch runs. The full-screen ads hear the mute state through AdsInterop::muteSounds.
//
// State is built on first use and lives for the process (Engine::Reset ends it through media's
// reset handler; the next use builds it again). Main thread only.
#include "media/audio/AudioHandler.h"
#include "media/audio/AudioStreamContainer.h"
#include "media/audio/PlayingSound.h"
#include "platform/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace QEV::Audio {

class AudioControllerBase {
public:
    static constexpr const char* main_volume_settings_pref = "QEVMainVolume";
    static constexpr const char* PAUSE = "||";

    AudioControllerBase() = delete;

    // ---- Play requests (not started) ----------------------------------------------------------
    static AudioHandler Play(const std::vector<Engine::AudioClipPtr>& clips);
    static AudioHandler Play(const std::vector<std::string>& sound);
    static AudioHandler PlayRandom(const std::vector<std::string>& sound);
    static AudioHandler PlayRandom(const std::vector<Engine::AudioClipPtr>& clips);
    // Started.
    static PlayingSound PlayMusic(const std::string& name, float volume = 1.0f, bool loop = true);
    static PlayingSound PlayMusic(const Engine::AudioClipPtr& clip, float volume = 1.0f, bool loop = true);
    static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1.0f, bool loop = false);

    // ---- Master volume ------------------------------------------------------------------------
    // With save_prefs: stored, saved on the next frame, and the ads mute flag set to volume < 0.01.
    static void SetVolume(float volume, bool save_prefs = false);
    static float GetVolume();
    static void Mute(bool main_mute, bool save_prefs = false);
    static bool IsMuted();
    static void Pause(bool param);
    static bool IsPaused();
    static void SetSoundsVolume(float volume, bool save_prefs = false);
    static void SetMusicVolume(float volume, bool save_prefs = false);
    static void MuteAllStreams(bool mute, bool save_prefs = false);
    static void EnableSounds(bool enable, bool save_prefs = false);
    static bool IsEnabledSounds();

    // ---- Stopping and asking ------------------------------------------------------------------
    static int StopSound(std::string_view snd_name, float fade_duration = 0.0f);
    static void Release(bool leave_music = false);
    static void ReleaseLeaveMusic();
    // The group, or null with a logged exception ("Audio Groups are not initialized!").
    static AudioStreamContainer* GetGroup(int index);
    static std::vector<AudioStreamContainer*> GetGroups();
    // How many groups the settings record built.
    static size_t GroupCount();
    static std::vector<AudioStreamContainer*> GetGroups(bool music_like);
    static Engine::AudioClipPtr GetSound(std::string_view snd_name);
    static bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false);

    // ---- The gate -----------------------------------------------------------------------------
    static bool IsValidPlay();
    static void ReleaseOnChangeScene(bool enabled);
    static void OnSceneTransitionStart();
    static void OnSceneLoadProgressChange(float percent);

    // ---- Developer menu -----------------------------------------------------------------------
    // The toggle row "Enable Music" (the MUSIC group's mute, not stored).
    static void AddMuteMusicToHiddenMenu(Engine::RectTransform* parent);

    // Builds the state when it is not built (every operation calls it).
    static void EnsureInitialized();
    // Forgets the groups and the gate (media's reset handler calls it).
    static void Reset();
};

} // namespace QEV::Audio
