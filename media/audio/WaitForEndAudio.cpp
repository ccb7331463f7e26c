#include "media/audio/WaitForEndAudio.h"

#include "media/audio/AudioStream.h"
#include "media/audio/AudioStreamContainer.h"
#include "platform/engine/Time.h"

namespace QEV::Audio {

WaitForEndAudio::WaitForEndAudio(std::weak_ptr<AudioStream> stream)
    : stream(std::move(stream))
{
}

bool WaitForEndAudio::KeepWaiting()
{
    std::shared_ptr<AudioStream> watched = stream.lock();
    if (!watched)
        return false;
    Engine::AudioSource* source = watched->Source();
    if (!source)
        return false;
    AudioStreamContainer* group = watched->Container();
    if (group && group->HandleTimeScale() && !source->ignoreListenerPause())
        source->SetPitch(watched->pitch_self * Engine::Time::timeScale());
    // A paused sound is not over, even when it was paused before it could advance.
    return source->isPlaying() || source->timeSamples() != 0 || (watched->playing && watched->paused);
}

} // namespace QEV::Audio
