#pragma once
// AudioSequenceStream: the routine that plays a request's clips one after another, each preceded
// by its interval (a trailing interval after the last clip), `repeats` times (0 and 1 once, a
// negative count endlessly), then completes the stream. Intervals wait scaled time, or real time
// when the source ignores the listener pause; a missing clip is skipped without waiting. It runs
// on the persistent routine host and holds its stream weakly.
#include "platform/audio/AudioClip.h"
#include "platform/engine/Waits.h"

#include <memory>
#include <vector>

namespace QEV::Audio {

class AudioStream;
class WaitForEndAudio;

class AudioSequenceStream final : public Engine::IRoutine {
public:
    AudioSequenceStream(std::weak_ptr<AudioStream> stream, std::vector<Engine::AudioClipPtr> clips,
        std::vector<float> intervals, int repeats, float length, std::shared_ptr<WaitForEndAudio> endWait);

    bool MoveNext() override;
    const Engine::Yield& Current() const override { return _current; }
    void Reset() override;

    const std::vector<Engine::AudioClipPtr>& Clips() const { return clips; }

    std::weak_ptr<AudioStream> stream;
    std::vector<Engine::AudioClipPtr> clips;
    std::vector<float> intervals;
    float length { 0.1f };
    int repeats { 0 };
    int index { 0 };
    bool delayNow { true };

private:
    std::shared_ptr<WaitForEndAudio> _endWait;
    Engine::Yield _current {};
};

} // namespace QEV::Audio
