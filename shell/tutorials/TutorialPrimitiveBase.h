#pragma once
// TutorialPrimitiveBase<T>: what every gesture step shares. T is the step class itself, so that
// the fluent setters answer it (tap->SetLoops(3, ...).OnComplete(...)). It keeps the step's
// callback lists and timing settings and turns them into the parameter set (tParams) that the
// step applies to its main tween. A step overrides DefineAnimation (choose and start the finger's
// clip) and CreateTweens (place the finger, build the tween), calling the base versions first.
//
// Play shows the finger when the step's tween starts (after its delay): the show is part of the
// start step itself, not a callback added per Play, so replaying a step adds nothing. The tween
// callbacks hold the step weakly. Callback lists run in the order of addition; a callback that
// throws stops its list and the exception goes on to the caller (the tween library logs it).
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenParams.h"
#include "shell/tutorials/Finger.h"
#include "shell/tutorials/ITutorialPrimitive.h"

#include <memory>
#include <vector>

namespace QEV_Tutorials {

template <class T>
class TutorialPrimitiveBase : public ITutorialPrimitive {
public:
    using WaypointCallback = QEV::Delegate<void(int)>;

    // ---- Fluent setters -------------------------------------------------------------------------
    T& OnStart(Callback callback) { _OnStart(std::move(callback)); return Self(); }
    T& OnComplete(Callback callback) { _OnComplete(std::move(callback)); return Self(); }
    T& OnStepComplete(Callback callback) { _onStepCompleteCallbacks.push_back(std::move(callback)); return Self(); }
    T& OnUpdate(Callback callback) { _OnUpdate(std::move(callback)); return Self(); }
    T& OnWayPointChange(WaypointCallback callback) { _onWaypointChangeCallbacks.push_back(std::move(callback)); return Self(); }
    // Kept; nothing calls this list.
    T& OnPause(Callback callback) { _onPauseCallbacks.push_back(std::move(callback)); return Self(); }
    T& SetDelay(float seconds) { _SetDelay(seconds); return Self(); }
    T& SetLoops(int cycles, Tween::LoopType loopType = Tween::LoopType::Restart) { _SetLoops(cycles, loopType); return Self(); }
    T& SetSpeedBase(bool speedBased) { _SetSpeedBase(speedBased); return Self(); }
    virtual T& SetEase(Tween::Ease ease) { _SetEase(ease); return Self(); }
    T& SetUpdate(bool unscaledTime) { _SetUpdate(unscaledTime); return Self(); }
    // Steps that may follow a moving object: the finger is put at the transform's position on
    // every update. Ignored by the other steps.
    T& SetParent(Engine::Transform* parent)
    {
        if (!_isParentAvaliable || !parent)
            return Self();
        _parent = Engine::Handle<Engine::Transform>(parent);
        _onUpdateCallbacks.push_back(Callback([weak = Weak()] {
            if (auto self = weak.lock())
                self->FollowParent();
        }));
        return Self();
    }

    // ---- ITutorialPrimitive --------------------------------------------------------------------
    void SetFinger(Finger* finger) override { _finger = Engine::Handle<Finger>(finger); }
    void Play() override
    {
        _showFingerOnStart = true;
        DefineAnimation();
        CreateTweens();
    }
    void _OnStart(Callback callback) override { _onStartCallbacks.push_back(std::move(callback)); }
    void _OnComplete(Callback callback) override { _onCompleteCallbacks.push_back(std::move(callback)); }
    void _OnUpdate(Callback callback) override { _onUpdateCallbacks.push_back(std::move(callback)); }
    void _SetDelay(float seconds) override { _delay = seconds; }
    void _SetLoops(int cycles, Tween::LoopType loopType) override
    {
        _loops = cycles;
        _loopType = loopType;
    }
    void _SetSpeedBase(bool speedBased) override { _speedBased = speedBased; }
    void _SetEase(Tween::Ease ease) override { _ease = ease; }
    void _SetUpdate(bool unscaledTime) override { _unscaledTime = unscaledTime; }

    Finger* GetFinger() const { return _finger.Get(); }

    // Calls the list's callbacks in the order of addition (dead ones skipped).
    static void StartCallbacks(const std::vector<Callback>& list)
    {
        // A callback may add to the list it runs from: walk the entries present at the start.
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            const Callback callback = list[i];
            if (callback && callback.IsAlive())
                callback();
        }
    }

protected:
    TutorialPrimitiveBase() = default;

    virtual void DefineAnimation() { }
    virtual void CreateTweens() { }

    // The settings and callbacks of the step's main tween.
    Tween::TweenParams tParams()
    {
        Tween::TweenParams params;
        auto weak = Weak();
        params.OnStart([weak] {
            if (auto self = weak.lock())
                self->RunStart();
        });
        params.OnUpdate([weak] {
            if (auto self = weak.lock())
                StartCallbacks(self->_onUpdateCallbacks);
        });
        params.OnStepComplete([weak] {
            if (auto self = weak.lock())
                StartCallbacks(self->_onStepCompleteCallbacks);
        });
        // Only steps that were given waypoint callbacks ask for them: a tween without waypoints
        // would log that it has none to report.
        if (!_onWaypointChangeCallbacks.empty()) {
            params.OnWaypointChange([weak](int index) {
                if (auto self = weak.lock())
                    self->RunWaypoint(index);
            });
        }
        params.OnComplete([weak] {
            if (auto self = weak.lock())
                StartCallbacks(self->_onCompleteCallbacks);
        });
        params.SetLoops(_loops, _loopType)
            .SetEase(_ease)
            .SetUpdate(_unscaledTime)
            .SetSpeedBased(_speedBased)
            .SetDelay(_delay);
        return params;
    }

    std::vector<Callback> _onStartCallbacks;
    std::vector<Callback> _onCompleteCallbacks;
    std::vector<Callback> _onStepCompleteCallbacks;
    std::vector<Callback> _onPauseCallbacks;
    std::vector<Callback> _onUpdateCallbacks;
    std::vector<WaypointCallback> _onWaypointChangeCallbacks;
    int _loops { 1 };
    Tween::LoopType _loopType { Tween::LoopType::Restart };
    float _duration { 1.0f };
    float _delay { 0.0f };
    Tween::Ease _ease { Tween::Ease::Linear };
    bool _speedBased { false };
    bool _unscaledTime { false };
    Engine::Handle<Finger> _finger;
    bool _isParentAvaliable { false };
    Engine::Handle<Engine::Transform> _parent;

    // Also for steps that build their tweens by hand instead of applying tParams(): the start
    // (the finger shown on the first start of a Play), waypoint and follow-the-parent work.
    void RunStart()
    {
        if (_showFingerOnStart) {
            _showFingerOnStart = false;
            if (Finger* finger = _finger.Get())
                finger->Show();
        }
        StartCallbacks(_onStartCallbacks);
    }
    void RunWaypoint(int index)
    {
        const size_t count = _onWaypointChangeCallbacks.size();
        for (size_t i = 0; i < count; ++i) {
            const WaypointCallback callback = _onWaypointChangeCallbacks[i];
            if (callback && callback.IsAlive())
                callback(index);
        }
    }
    void FollowParent()
    {
        Finger* finger = _finger.Get();
        Engine::Transform* parent = _parent.Get();
        if (finger && parent)
            finger->GetTransform()->SetPosition(parent->position());
    }

private:
    T& Self() { return static_cast<T&>(*this); }
    std::weak_ptr<TutorialPrimitiveBase> Weak()
    {
        return std::static_pointer_cast<TutorialPrimitiveBase>(shared_from_this());
    }

    bool _showFingerOnStart { false };
};

} // namespace QEV_Tutorials
