#pragma once
// AudioStreamContainer: one sound group (FX, VOICE, MUSIC, ...). It owns a pool of streams whose
// sources live on its holder object "[<name>] AudioSources" (kept across scene loads), keeps its
// volume and mute in stored preferences ("qevgroupvolume" / "qevgroupmuted" + name, saved on the
// next frame whenever save_prefs is asked), fades its volume in steps of 0.2 s of real time, plays
// solo when asked (a new sound stops the others, except those with a completion listener) and can
// make the pitch of its sounds follow the time scale. Groups live as long as the audio controller
// (the process; Engine::Reset ends them). Main thread only.
#include "core/services/AudioGroupSettings.h"
#include "core/utility/PlainEvent.h"
#include "core/utility/SafeEvent.h"
#include "media/audio/PlayingSound.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QEV::Audio {

class AudioStream;

class AudioStreamContainer {
public:
    static constexpr const char* settings_volume_pref = "qevgroupvolume";
    static constexpr const char* settings_muted_pref = "qevgroupmuted";
    // Handlers get the sound's name (none for "any sound") and may raise the counter.
    using CounterCallback = Delegate<void(std::optional<std::string_view> snd_name, int& counter)>;

    AudioStreamContainer(AudioGroupSettings group_settings, std::string name);
    ~AudioStreamContainer();
    AudioStreamContainer(const AudioStreamContainer&) = delete;
    AudioStreamContainer& operator=(const AudioStreamContainer&) = delete;

    // ---- Volume and mute ----------------------------------------------------------------------
    float Volume() const { return volume; }
    void SetVolume(float volume, bool save_prefs = false);
    void SetVolume(float volume, float duration, bool save_prefs = false);
    void Mute(bool param, bool save_prefs = false);
    bool IsMuted() const { return mute; }
    bool IsMusicLike() const { return group_settings.isMusicLike; }
    bool Solo() const { return solo_playing; }
    void SetSolo(bool solo) { solo_playing = solo; }
    bool HandleTimeScale() const { return handle_time_scale; }
    void SetHandleTimeScale(bool handle);
    float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }
    const std::string& Name() const { return stream_type_name; }
    const AudioGroupSettings& Settings() const { return group_settings; }

    // ---- Sounds -------------------------------------------------------------------------------
    int StopSound(std::string_view snd_name, float fade_duration = 0.0f);
    void StopSounds(float fade_duration = 0.0f);
    void Release() { StopSounds(0.0f); }
    bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false);
    bool IsSoundPlayingAny();
    PlayingSound GetPlaying(std::string_view snd_name) const;
    std::vector<PlayingSound> GetAllPlaying() const;
    // An idle pooled stream, or a new one on the holder.
    std::shared_ptr<AudioStream> GetEmpty();
    void OnPrepareNewSound();

    // ---- Streams ------------------------------------------------------------------------------
    void BindStream(const std::shared_ptr<AudioStream>& stream);
    void UnbindStream(const AudioStream* stream);
    const std::vector<std::shared_ptr<AudioStream>>& Elements() const { return elements; }
    Engine::SceneObject* Holder() const { return src_parent.Get(); }

    // ---- Events -------------------------------------------------------------------------------
    PlainEvent<void(std::optional<std::string_view>, int&)> OnSoundPlayingRequest;
    PlainEvent<void(std::optional<std::string_view>, int&)> OnStopSound;
    PlainEvent<void(float)> OnGroupVolumeChanged;
    SafeEvent<void(bool)>& OnGroupMuted() { return groupMuted; }

private:
    // The handler exceptions of the group's own events are logged with "Audio group <name>".
    void RaiseCounter(PlainEvent<void(std::optional<std::string_view>, int&)>& event,
        std::optional<std::string_view> snd_name, int& counter);
    void RaiseVolumeChanged();
    void ApplyVolumeToStreams();
    void StorePrefsVolume(float value);
    static Engine::Routine FadeVolumeRoutine(AudioStreamContainer* group, float target, float step);

    std::string stream_type_name;
    AudioGroupSettings group_settings;
    Engine::Handle<Engine::SceneObject> src_parent {};
    std::vector<std::shared_ptr<AudioStream>> elements {};
    float volume { 1.0f };
    bool handle_time_scale { false };
    bool mute { false };
    bool solo_playing { false };
    Engine::RoutineHandle fadeVolumeAction {};
    SafeEvent<void(bool)> groupMuted {};
};

} // namespace QEV::Audio
