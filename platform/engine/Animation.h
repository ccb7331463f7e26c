#pragma once
// Animation: the engine's simple clip player (one clip at a time, no blending), as scenes use it
// for small keyed moves: a wrench turning, a label flying out. Clips have a name, a length and a
// loop flag; events at chosen times of a clip call back (an event at the clip's length fires when
// the clip ends). Play starts a clip from its beginning; a clip that does not loop stops at its
// end. Time advances in frame phase 7 in scaled time while the component is enabled and its
// object active. An event callback may play, stop or destroy freely: the step re-reads the state
// after each call. A callback with a target is skipped once its target is destroyed.
#include "platform/engine/AnimatedComponents.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animation : public Component, private IAnimatedComponent {
public:
    Animation();
    ~Animation() override;

    // A clip of that name is replaced. The first clip added becomes the default clip.
    void AddClip(std::string name, float length, bool loop = false);
    bool HasClip(std::string_view name) const;
    const std::string& clip() const { return _defaultClip; }
    void SetClip(std::string name) { _defaultClip = std::move(name); }
    // An event of the clip at `time` seconds; target (when given) must be alive for it to run.
    void AddEvent(std::string_view clipName, float time, std::function<void()> callback, ObjectId target = {});

    // The default clip; false (logged) when there is none.
    bool Play();
    // False (logged, nothing changes) for a clip the component lacks.
    bool Play(std::string_view clipName);
    void Stop();
    bool isPlaying() const { return _playing >= 0; }
    bool IsPlaying(std::string_view clipName) const;
    // Seconds into the playing clip (0 when none plays).
    float time() const { return _time; }

    bool playAutomatically { false };

protected:
    void OnCreate() override;

private:
    struct Clip {
        std::string name;
        float length { 0.0f };
        bool loop { false };
    };
    struct Event {
        size_t clip { 0 };
        float time { 0.0f };
        std::function<void()> callback;
        ObjectId target {};
    };

    void AdvanceAnimation(float dt) override;
    // Runs the events of the playing clip in (from, to]; from < 0 includes time 0. Stops early when
    // a callback changed what plays (answers false).
    bool FireEvents(float from, float to);
    int FindClip(std::string_view name) const;

    std::vector<Clip> _clips;
    std::vector<Event> _events;
    std::string _defaultClip;
    int _playing { -1 };
    float _time { 0.0f };
    // Bumped by every Play and Stop, so that the step sees a callback's change.
    unsigned _generation { 0 };
    bool _fresh { false }; // the clip was started and has not advanced yet (its time-0 events)
};

} // namespace Engine
