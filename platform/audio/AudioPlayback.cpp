/*
 * Keeps a list of raw source pointers and moves the sources on through one animator. The first Add
 * registers the animator and the reset handler; from then on the animator's Advance leads to the
 * loop over the list. A reset empties the list and clears the flag, so the next Add registers
 * again.
 */
#include "platform/audio/AudioPlayback.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameAnimator.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

    class PlaybackAnimator final : public IFrameAnimator {
    public:
        void Advance() override { AudioPlayback::Advance(); }
    };

    struct State {
        PlaybackAnimator animator;
        std::vector<AudioSource*> sources;
        bool registered { false };
    };

    // Never destroyed: sources that outlive static destruction at exit still unregister safely.
    State& S()
    {
        static State* state = new State;
        return *state;
    }

    void OnEngineReset()
    {
        // The engine forgot its animators and destroyed every source.
        S().registered = false;
        S().sources.clear();
        AudioListener::Reset();
        AudioClips::Clear();
    }

    void RegisterOnce()
    {
        State& s = S();
        if (s.registered)
            return;
        s.registered = true;
        RegisterResetHandler(&OnEngineReset);
        RegisterAnimator(&s.animator);
    }

} // namespace

void AudioPlayback::Add(AudioSource* source)
{
    RegisterOnce();
    S().sources.push_back(source);
}

// The last pointer fills the gap, so removal moves one element but does not keep the order. A
// source that is not listed is ignored, as after a reset has emptied the list.
void AudioPlayback::Remove(AudioSource* source)
{
    auto& sources = S().sources;
    auto found = std::find(sources.begin(), sources.end(), source);
    if (found == sources.end())
        return;
    *found = sources.back();
    sources.pop_back();
}

// No source may be added or removed during the loop, which would invalidate its iterators;
// AudioSource::Advance changes only the source's own fields.
void AudioPlayback::Advance()
{
    const double dt = Time::unscaledDeltaTime();
    const bool listenerPaused = AudioListener::pause();
    for (AudioSource* source : S().sources)
        source->Advance(dt, listenerPaused);
}

size_t AudioPlayback::SourceCount() { return S().sources.size(); }

} // namespace Engine
