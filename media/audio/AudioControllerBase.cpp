/*
 * Keeps the sound groups and the gate for new sounds in one process-wide state, built by
 * EnsureInitialized when an operation first needs it. Play resolves names or clips into an
 * unstarted handler; starting that handler comes back here through IsValidPlay and GetGroup. Calls
 * over several groups walk the lists from GetGroups and so share its lazy start-up. Two
 * scene-loader handlers drive the gate: the obscured screen stops sounds and closes it, load
 * progress reopens it. The master volume lives in the engine's listener, apart from each group's
 * own volume and mute.
 */
#include "media/audio/AudioControllerBase.h"

#include "core/ads/AdsInterop.h"
#include "core/localization/LocalizationManager.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/services/NextFrameCall.h"
#include "core/services/QEVSettings.h"
#include "core/ui/CanvasConstructor.h"
#include "core/utility/Utils.h"
#include "media/audio/AudioStream.h"
#include "media/MediaReset.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"

#include <charconv>
#include <stdexcept>

namespace QEV::Audio {
namespace {

    using SceneManagement::SceneLoaderBase;
    using Utility::QEVDebug;
    using Utility::QEVDebugExtensions;

    // Owns the groups; callers only borrow pointers to them. valid_play is the gate, and
    // initializing is true only while start-up is under way.
    struct State {
        std::vector<std::unique_ptr<AudioStreamContainer>> groups;
        bool valid_play { true };
        bool initialized { false };
        bool initializing { false };
    };

    State& S()
    {
        static State state;
        return state;
    }

    // One object serves both += and -=, so the handler that ReleaseOnChangeScene removes is the
    // same one that start-up added.
    const SafeEvent<void()>::Handler& ObscuredHandler()
    {
        static const SafeEvent<void()>::Handler handler(&AudioControllerBase::OnSceneTransitionStart);
        return handler;
    }

    const SceneLoaderBase::ProgressHandler& ProgressHandler()
    {
        static const SceneLoaderBase::ProgressHandler handler(&AudioControllerBase::OnSceneLoadProgressChange);
        return handler;
    }

    // The seconds of a pause item ("||0.5"), or nothing when the rest is not a number.
    std::optional<float> ParsePause(std::string_view item)
    {
        // The caller has already matched the two-character prefix; on an item shorter than that,
        // substr would throw.
        std::string_view rest = item.substr(2);
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        while (!rest.empty() && rest.back() == ' ')
            rest.remove_suffix(1);
        // from_chars accepts neither leading spaces nor a plus sign, so both are removed by hand:
        // "|| +0.5 " gives 0.5.
        if (!rest.empty() && rest.front() == '+')
            rest.remove_prefix(1);
        float value = 0.0f;
        auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        // The number must fill the whole rest: "||0.5s" and a bare "||" both give nothing.
        if (error != std::errc() || end != rest.data() + rest.size() || rest.empty())
            return std::nullopt;
        return value;
    }

    std::string JoinNames(const std::vector<std::string>& names)
    {
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : ", ") + name;
        return text;
    }

} // namespace

// ---- Start-up ---------------------------------------------------------------------------------

void AudioControllerBase::EnsureInitialized()
{
    State& s = S();
    // The second flag stops recursion: a call made below that leads back here returns at once,
    // while the groups may still be partly built.
    if (s.initialized || s.initializing)
        return;
    s.initializing = true;
    RegisterMediaResetHandler();
    s.valid_play = true;
    // With no stored value the volume is 1.
    const float master = Engine::Preferences::GetFloat(main_volume_settings_pref, 1.0f);
    Engine::AudioListener::SetVolume(master);
    Engine::AudioListener::SetPause(false);
    ADS::Core::AdsInterop::SetMuteSounds(master < 0.01f);
    const auto& records = QEVSettings::settings().audio_groups;
    // The position in the records becomes the group index, so reordering the settings changes
    // which group an index addresses.
    for (size_t i = 0; i < records.size(); ++i)
        s.groups.push_back(
            std::make_unique<AudioStreamContainer>(records[i], AudioGroupSettings::GetDefaultNameGroup(int(i))));
    SceneLoaderBase::OnScreenObscured() += ObscuredHandler();
    SceneLoaderBase::AddLoadProgressHandler(ProgressHandler());
    s.initialized = true;
    s.initializing = false;
}

void AudioControllerBase::Reset()
{
    State& s = S();
    // Destroys the groups, so a group pointer still held elsewhere dangles from here on. With both
    // flags false, the next operation runs start-up again.
    s.groups.clear();
    s.valid_play = true;
    s.initialized = false;
    s.initializing = false;
}

// ---- Play requests ----------------------------------------------------------------------------

AudioHandler AudioControllerBase::Play(const std::vector<Engine::AudioClipPtr>& clips)
{
    EnsureInitialized();
    if (clips.empty()) {
        QEVDebugExtensions::Error(QEVDebug::Audio, "ArgumentNull - AudioClips can not be empty!");
        // An empty handler can still be configured and started; its completion and stop actions
        // then run on the next frame.
        return AudioHandler();
    }
    // Only the first clip is checked. A later null stays in the list, and the handler's length
    // calculation passes its interval on to the next clip.
    if (!clips.front()) {
        QEVDebugExtensions::Error(QEVDebug::Audio, "You're trying to play a NULL AudioClip! Check it.");
        return AudioHandler();
    }
    return AudioHandler(clips);
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sound)
{
    EnsureInitialized();
    if (sound.empty()) {
        QEVDebugExtensions::Error(QEVDebug::Audio, "ArgumentNull - Audio clip names can not be empty!");
        return AudioHandler();
    }
    // A lone name is looked up as it stands, without pause parsing. It leaves the intervals empty,
    // which lets the handler start it as a single sound and not as a sequence.
    if (sound.size() == 1) {
        Engine::AudioClipPtr clip = GetSound(sound.front());
        return clip ? AudioHandler({ clip }) : AudioHandler();
    }
    // pending gathers pauses until a clip is found to carry them, so interval k is the silence
    // before clip k. {"||0.5", "a", "||1", "b", "||2"} gives clips a and b with intervals 0.5, 1
    // and a closing 2.
    float pending = 0.0f;
    std::vector<Engine::AudioClipPtr> clips;
    std::vector<float> intervals;
    for (const std::string& item : sound) {
        if (std::string_view(item).starts_with(PAUSE)) {
            if (std::optional<float> seconds = ParsePause(item))
                pending += *seconds;
            continue;
        }
        Engine::AudioClipPtr clip = GetSound(item);
        // A name without a clip is skipped, but the pause before it is kept: in {"a", "||1", "x",
        // "b"} with x unknown, b waits the 1 second.
        if (!clip)
            continue;
        intervals.push_back(pending);
        clips.push_back(std::move(clip));
        pending = 0.0f;
    }
    if (clips.empty()) {
        QEVDebugExtensions::Error(QEVDebug::Audio, "No sound was found for a queue! Sound Names: " + JoinNames(sound));
        return AudioHandler();
    }
    // One interval more than there are clips holds the silence after the last one.
    if (pending > 0.0f)
        intervals.push_back(pending);
    AudioHandler handler(std::move(clips));
    handler.intervals = std::move(intervals);
    return handler;
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& sound)
{
    // An empty list goes to Play for its error log and empty handler, since the random index needs
    // at least one entry.
    if (sound.empty())
        return Play(sound);
    return Play(std::vector<std::string> { sound[size_t(Engine::Random::Range(0, int(sound.size())))] });
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<Engine::AudioClipPtr>& clips)
{
    if (clips.empty())
        return Play(clips);
    return Play(std::vector<Engine::AudioClipPtr> { clips[size_t(Engine::Random::Range(0, int(clips.size())))] });
}

// Duplicates are off, so asking for music that already runs in the group updates the running sound
// and returns its handle instead of starting a second one.
PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop)
{
    return Play(std::vector<std::string> { name })
        .Group(AudioGroupSettings::MUSIC)
        .Volume(volume)
        .AllowDuplicate(false)
        .Loop(loop)
        .Start();
}

PlayingSound AudioControllerBase::PlayMusic(const Engine::AudioClipPtr& clip, float volume, bool loop)
{
    return Play(std::vector<Engine::AudioClipPtr> { clip })
        .Group(AudioGroupSettings::MUSIC)
        .Volume(volume)
        .AllowDuplicate(false)
        .Loop(loop)
        .Start();
}

PlayingSound AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override, bool loop)
{
    return Play(std::vector<std::string> { snd_name })
        .Group(AudioGroupSettings::VOICE)
        .Volume(volume_override)
        .AllowDuplicate(false)
        .Loop(loop)
        .Start();
}

// ---- Master volume ----------------------------------------------------------------------------

void AudioControllerBase::SetVolume(float volume, bool save_prefs)
{
    // Must come first: start-up loads the stored volume into the listener and would overwrite a
    // value set before it.
    EnsureInitialized();
    Engine::AudioListener::SetVolume(volume);
    if (save_prefs) {
        Engine::Preferences::SetFloat(main_volume_settings_pref, volume);
        // Saved on the next frame, as every other stored choice: it must survive the app being
        // killed in the background, when no quit hook runs.
        NextFrameCall::SavePrefs();
        ADS::Core::AdsInterop::SetMuteSounds(volume < 0.01f);
    }
}

float AudioControllerBase::GetVolume()
{
    EnsureInitialized();
    return Engine::AudioListener::volume();
}

// Unmuting sets the volume to 1, whatever it was before the mute.
void AudioControllerBase::Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0.0f : 1.0f, save_prefs); }

// Only an exact zero counts as muted here; 0.005 does not, though saving it sets the ads mute
// flag.
bool AudioControllerBase::IsMuted() { return GetVolume() == 0.0f; }

void AudioControllerBase::Pause(bool param)
{
    EnsureInitialized();
    Engine::AudioListener::SetPause(param);
}

bool AudioControllerBase::IsPaused()
{
    EnsureInitialized();
    return Engine::AudioListener::pause();
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs)
{
    for (AudioStreamContainer* group : GetGroups(false))
        group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs)
{
    for (AudioStreamContainer* group : GetGroups(true))
        group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs)
{
    for (AudioStreamContainer* group : GetGroups())
        group->Mute(mute, save_prefs);
}

void AudioControllerBase::EnableSounds(bool enable, bool save_prefs) { MuteAllStreams(!enable, save_prefs); }

// Two independent switches must allow sound: the listener volume and at least one group's mute.
// With no groups the answer is false.
bool AudioControllerBase::IsEnabledSounds()
{
    if (GetVolume() == 0.0f)
        return false;
    for (AudioStreamContainer* group : GetGroups()) {
        if (!group->IsMuted())
            return true;
    }
    return false;
}

// ---- Stopping and asking ----------------------------------------------------------------------

int AudioControllerBase::StopSound(std::string_view snd_name, float fade_duration)
{
    int count = 0;
    for (AudioStreamContainer* group : GetGroups())
        count += group->StopSound(snd_name, fade_duration);
    return count;
}

void AudioControllerBase::Release(bool leave_music)
{
    if (leave_music) {
        ReleaseLeaveMusic();
        return;
    }
    for (AudioStreamContainer* group : GetGroups())
        group->StopSounds(0.0f);
}

void AudioControllerBase::ReleaseLeaveMusic()
{
    for (AudioStreamContainer* group : GetGroups(false))
        group->StopSounds(0.0f);
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index)
{
    EnsureInitialized();
    // The throw is caught a few lines below; it gives LogCurrentException a current exception to
    // report. Callers get null and must test for it.
    try {
        auto& groups = S().groups;
        if (index < 0 || size_t(index) >= groups.size())
            throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
        return groups[size_t(index)].get();
    } catch (...) {
        Utils::LogCurrentException("Audio Groups are not initialized!");
        return nullptr;
    }
}

size_t AudioControllerBase::GroupCount()
{
    EnsureInitialized();
    return S().groups.size();
}

// A fresh list of borrowed pointers. Use it at once and do not keep it, since Reset destroys the
// groups.
std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups()
{
    EnsureInitialized();
    std::vector<AudioStreamContainer*> result;
    for (const auto& group : S().groups)
        result.push_back(group.get());
    return result;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like)
{
    EnsureInitialized();
    std::vector<AudioStreamContainer*> result;
    for (const auto& group : S().groups) {
        if (group->IsMusicLike() == music_like)
            result.push_back(group.get());
    }
    return result;
}

Engine::AudioClipPtr AudioControllerBase::GetSound(std::string_view snd_name) { return LocalizationManager::GetSound(snd_name); }

bool AudioControllerBase::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence)
{
    for (AudioStreamContainer* group : GetGroups()) {
        if (group->IsSoundPlaying(snd_name, searchInWholeSequence))
            return true;
    }
    return false;
}

// ---- The gate ---------------------------------------------------------------------------------

bool AudioControllerBase::IsValidPlay()
{
    EnsureInitialized();
    State& s = S();
    // Asking can change the state: a closed gate reopens here once no level is loading, so it
    // cannot stay shut for want of a progress report.
    if (!s.valid_play && !SceneLoaderBase::IsLoadingLevel())
        s.valid_play = true;
    return s.valid_play;
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled)
{
    EnsureInitialized();
    // Removed first in either case, so enabling twice does not subscribe twice. The progress
    // handler is untouched, so a report of 0.5 or less closes the gate even when this is disabled.
    SceneLoaderBase::OnScreenObscured() -= ObscuredHandler();
    if (enabled)
        SceneLoaderBase::OnScreenObscured() += ObscuredHandler();
}

void AudioControllerBase::OnSceneTransitionStart()
{
    // The safe event drops a handler that throws; this one must stay subscribed for the process.
    try {
        ReleaseLeaveMusic();
    } catch (...) {
        QEVDebugExtensions::LogCurrentException(QEVDebug::Audio, "Release on screen obscured");
    }
    // Outside the try, so the gate closes even when stopping a group threw.
    S().valid_play = false;
}

// Each report overwrites the gate: 0.5 still refuses, 0.51 lets sounds start again.
void AudioControllerBase::OnSceneLoadProgressChange(float percent) { S().valid_play = percent > 0.5f; }

// ---- Developer menu ---------------------------------------------------------------------------

void AudioControllerBase::AddMuteMusicToHiddenMenu(Engine::RectTransform* parent)
{
    // A missing group shows the toggle as off. The callback looks the group up again instead of
    // keeping this pointer, which a Reset would leave dangling.
    AudioStreamContainer* music = GetGroup(AudioGroupSettings::MUSIC);
    CanvasConstructor::AddToggle(parent, "Enable Music", music && !music->IsMuted(), [](CanvasConstructor::ChangeToggle*, bool on) {
        if (AudioStreamContainer* group = AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC))
            group->Mute(!on, false);
    });
}

} // namespace QEV::Audio
