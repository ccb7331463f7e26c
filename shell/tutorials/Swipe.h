#pragma once
// Swipe: the finger shows a swipe. Two forms:
// - Position: the finger stands at one place, turned by an angle about the view axis, and plays
//   the moving swipe clip of a direction; it may follow a parent (SetParent). Its tween is as long
//   as the clip and always runs in scaled time.
// - Interval: the finger plays a stationary swipe clip chosen from the two points and moves from
//   the start to the end point in the swipe clip's length; SetUpdate decides its time base.
// Killing the step turns the finger back to no rotation; pausing it freezes the clip and the
// tween. Made with std::make_shared (see ITutorialPrimitive).
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/tween/TweenHandle.h"
#include "shell/tutorials/FingerAnimations.h"
#include "shell/tutorials/TutorialEnums.h"
#include "shell/tutorials/TutorialPrimitiveBase.h"

namespace QEV_Tutorials {

class Swipe final : public TutorialPrimitiveBase<Swipe> {
public:
    enum class SwipeType : int32_t {
        Position = 0,
        Interval = 1,
    };

    // Position form; a transform gives its position at this moment. angle: degrees about the
    // view axis.
    Swipe(Engine::Vector3 position, Directions direction, float angle);
    Swipe(const Engine::Transform& position, Directions direction, float angle);
    // Interval form.
    Swipe(Engine::Vector3 startPosition, Engine::Vector3 endPosition);
    Swipe(const Engine::Transform& startPosition, const Engine::Transform& endPosition);

    void Kill() override;
    void Pause() override;
    void Complete() override;

    // The stationary swipe clip for a swipe from start to end: vertical when it moves further
    // up or down than sideways (down when the start is higher), otherwise horizontal (left when
    // the start is further right; no movement at all counts as rightwards).
    static FingerAnimations StationaryClip(Engine::Vector3 start, Engine::Vector3 end);

protected:
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    void StartClip(Finger& finger);

    float _angle { 0.0f };
    Tween::TweenHandle _tween;
    Engine::Vector3 _position {};
    Engine::Vector3 _startPosition {};
    Engine::Vector3 _endPosition {};
    Directions _direction { Directions::Up };
    SwipeType _swipeType { SwipeType::Position };
    FingerAnimations _swipeAnimation { FingerAnimations::None };
};

} // namespace QEV_Tutorials
