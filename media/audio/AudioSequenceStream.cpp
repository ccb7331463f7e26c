/*
 * Steps through a queue of clips on the stream's source, yielding one wait at a time: an interval,
 * then the end of the clip just started. index and delayNow hold the position between calls, and
 * the stream is locked afresh on each call, so the routine ends once its stream is gone.
 */
#include "media/audio/AudioSequenceStream.h"

#include "media/audio/AudioStream.h"
#include "media/audio/WaitForEndAudio.h"

namespace QEV::Audio {

AudioSequenceStream::AudioSequenceStream(std::weak_ptr<AudioStream> stream, std::vector<Engine::AudioClipPtr> clips,
    std::vector<float> intervals, int repeats, float length, std::shared_ptr<WaitForEndAudio> endWait)
    : stream(std::move(stream))
    , clips(std::move(clips))
    , intervals(std::move(intervals))
    , length(length)
    , repeats(repeats)
    , _endWait(std::move(endWait))
{
}

bool AudioSequenceStream::MoveNext()
{
    std::shared_ptr<AudioStream> owner = stream.lock();
    if (!owner)
        return false;
    for (;;) {
        // With intervals {1, 2} and one clip this waits 1 s, plays the clip, waits 2 s, then ends
        // the pass.
        if (delayNow && size_t(index) < intervals.size()) {
            delayNow = false;
            Engine::AudioSource* source = owner->Source();
            const float seconds = intervals[size_t(index)];
            if (source && source->ignoreListenerPause())
                _current = Engine::WaitForRealSeconds { seconds };
            else
                _current = Engine::WaitForSeconds { seconds };
            return true;
        }
        if (size_t(index) < clips.size()) {
            const Engine::AudioClipPtr& clip = clips[size_t(index)];
            ++index;
            delayNow = true;
            Engine::AudioSource* source = owner->Source();
            if (!clip)
                continue;
            if (!source)
                return false;
            source->SetClip(clip);
            source->Play();
            _current = std::static_pointer_cast<Engine::CustomWait>(_endWait);
            return true;
        }
        if (repeats == 0 || repeats == 1) {
            _current = Engine::NextFrame {};
            // This stops the stream, which drops its reference to this routine, so nothing may be
            // done here afterwards but return.
            owner->CompleteStream();
            return false;
        }
        // A negative count repeats endlessly and stays as it is.
        if (repeats > 1)
            --repeats;
        // With repeats 3 the count goes 3, 2, 1, giving three passes. The frame yielded between
        // passes keeps a queue with nothing to wait for from spinning here forever.
        index = 0;
        delayNow = true;
        _current = Engine::NextFrame {};
        return true;
    }
}

void AudioSequenceStream::Reset()
{
    index = 0;
    delayNow = true;
}

} // namespace QEV::Audio
