/*
 * Builds a fixed list of gesture steps, hands it to one looping tutorial and steers that tutorial
 * by mouse or touch. OnCreate makes and starts it, and the tutorial's own update callback then
 * polls the input, so this component needs no update method. Each frame gives at most one action,
 * and showing or hiding comes before advancing.
 */
#include "shell/tutorials/EXAMPLE.h"

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "shell/tutorials/Circle.h"
#include "shell/tutorials/DoubleTap.h"
#include "shell/tutorials/Drag.h"
#include "shell/tutorials/DragNDrop.h"
#include "shell/tutorials/Point.h"
#include "shell/tutorials/Shake.h"
#include "shell/tutorials/Swipe.h"
#include "shell/tutorials/Tap.h"
#include "shell/tutorials/TapNHold.h"
#include "shell/tutorials/Twist.h"
#include "shell/tutorials/Wipe.h"
#include "shell/tutorials/Zoom.h"

#include <vector>

namespace QEV_Tutorials {

namespace {

using Engine::Vector3;
using Step = FingerTutorial::Step;

// Where the steps play, in world units around the camera's centre.
constexpr Vector3 Centre { 0.0f, 0.0f, 0.0f };
constexpr Vector3 Left { -3.0f, 0.0f, 0.0f };
constexpr Vector3 Right { 3.0f, 0.0f, 0.0f };
constexpr Vector3 Top { 0.0f, 2.5f, 0.0f };
constexpr Vector3 Bottom { 0.0f, -2.5f, 0.0f };
// A step with this loop count does not finish by itself; the tutorial stays on it until the user
// advances.
constexpr int Endless = -1;

// Creates the step in a shared_ptr, which steps such as DragNDrop need for their weak self
// pointers, and gives it its loop count before it joins the tutorial.
template <class T, class... Args>
std::shared_ptr<T> Make(int loops, Args&&... args)
{
    auto step = std::make_shared<T>(std::forward<Args>(args)...);
    step->SetLoops(loops, Tween::LoopType::Restart);
    return step;
}

// The list must hold as many entries as EXAMPLE::StepCount says, now 26, so a step added or
// removed here needs that constant changed too.
std::vector<Step> AllKindsOfSteps()
{
    // Passed on as const lvalues, these lists are copied into each step that uses them, so one
    // list can serve several steps.
    const std::vector<Vector3> zigzag { Left, Top, Right };
    const std::vector<Vector3> arc { Left, Bottom, Right, Top };
    return {
        Make<Tap>(3, Centre, false),
        Make<Tap>(Endless, Right, true),
        Make<DoubleTap>(2, Left, false),
        Make<TapNHold>(2, Centre, 1.5f),
        Make<TapNHold>(Endless, Top, -1.0f),
        Make<Point>(Endless, Bottom, Directions::Up, 0.0f),
        Make<Point>(3, Right, Directions::Left, 30.0f),
        Make<Point>(Endless, Left, Directions::Right, -30.0f),
        Make<Swipe>(2, Centre, Directions::Up, 0.0f),
        Make<Swipe>(Endless, Centre, Directions::Left, 0.0f),
        Make<Swipe>(2, Centre, Directions::Right, 0.0f),
        Make<Swipe>(Endless, Left, Right),
        Make<Swipe>(3, Top, Bottom),
        Make<Drag>(2, zigzag, 2.0f, Tween::PathType::Linear, Tween::PathMode::Ignore),
        Make<Drag>(Endless, arc, 3.0f, Tween::PathType::CatmullRom, Tween::PathMode::Sidescroller2D),
        Make<Drag>(2, zigzag, 2.0f, Tween::PathType::CubicBezier, Tween::PathMode::TopDown2D),
        Make<DragNDrop>(Endless, Left, Right, 2.0f),
        Make<DragNDrop>(2, arc, 3.0f, Tween::PathType::Linear, Tween::PathMode::Ignore),
        Make<Zoom>(3, Centre, ZoomType::In),
        Make<Zoom>(Endless, Centre, ZoomType::Out),
        Make<Twist>(2, Centre, RotationType::ClockWise),
        Make<Twist>(Endless, Centre, RotationType::CounterClockWise),
        Make<Circle>(2, Centre, RotationType::ClockWise),
        Make<Circle>(Endless, Centre, RotationType::CounterClockWise),
        Make<Shake>(3, Centre),
        Make<Wipe>(Endless, Bottom),
    };
}

// More than one finger is down and one of them went down this frame: one toggle per new finger,
// not one per frame while they are held.
bool SecondTouchBegan()
{
    const int count = Engine::Input::touchCount();
    if (count < 2)
        return false;
    // Each touch is looked at, since the new one need not be last. With one finger held, a second
    // going down gives true in that frame and false in the next, when its phase is no longer
    // Began.
    for (int i = 0; i < count; ++i) {
        if (Engine::Input::GetTouch(i).phase == Engine::TouchPhase::Began)
            return true;
    }
    return false;
}

} // namespace

void EXAMPLE::OnCreate()
{
    std::vector<Step> steps = AllKindsOfSteps();
    _tutorial = std::make_shared<FingerTutorial>(std::move(steps));
    _tutorial->SetLoops(Passes).OnUpdate(FingerTutorial::Callback(this, &EXAMPLE::OnTutorialUpdate));
    _tutorial->Play();
}

// Lets go of this component's share; FingerManager::Add keeps only weak pointers, so the manager
// does not hold the tutorial alive.
void EXAMPLE::OnDestroy() { _tutorial.reset(); }

void EXAMPLE::OnTutorialUpdate()
{
    // The stored frame starts at 0, so an update during frame 0 reads no input.
    const uint64_t frame = Engine::Time::frameCount();
    if (frame == _lastInputFrame)
        return;
    _lastInputFrame = frame;
    if (Engine::Input::GetMouseButtonDown(1) || SecondTouchBegan()) {
        if (_tutorial->IsPlaying())
            _tutorial->Hide();
        else
            _tutorial->Show();
        // Leaving here keeps a single frame from both toggling the tutorial and moving it to the
        // next step.
        return;
    }
    if (Engine::Input::GetMouseButtonDown(0))
        _tutorial->NextStep();
}

} // namespace QEV_Tutorials
