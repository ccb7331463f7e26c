/*
 * Turns the frame's pointer events into gesture events about one touch. Advance, run by the engine
 * through a registered animator, walks the queue and calls Begin, MoveTo or End; these update the
 * shared touch record and hand it to listeners through Raise. Listeners run in the middle of the
 * walk, so they see the touch as it stands at that point in the queue. S() registers the frame
 * step on first use, while Raw() only reaches the state.
 */
#include "platform/gestures/TouchGestures.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameAnimator.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Physics2D.h"

#include <cmath>

namespace Gestures {
namespace {

    class GestureAnimator final : public Engine::IFrameAnimator {
    public:
        void Advance() override { TouchGestures::Advance(); }
    };

    struct Settings {
        float dragThreshold { 10.0f };
        float minSwipeLength { 50.0f };
        float maxSwipeDuration { 0.0f };
        int32_t pickLayerMask { Engine::Physics2D::AllLayers };
    };

    struct State {
        GestureAnimator animator;
        bool registered { false };
        Settings settings;
        Gesture touch;
        bool held { false };
        bool advancing { false };
        GestureEvent touchStart { "Gestures: touch start" };
        GestureEvent touchDown { "Gestures: touch down" };
        GestureEvent touchUp { "Gestures: touch up" };
        GestureEvent dragStart { "Gestures: drag start" };
        GestureEvent drag { "Gestures: drag" };
        GestureEvent dragEnd { "Gestures: drag end" };
        GestureEvent swipeEnd { "Gestures: swipe end" };
    };

    // Never destroyed: components that unsubscribe during static destruction at exit stay safe.
    State& Raw()
    {
        static State* state = new State;
        return *state;
    }

    void OnEngineReset()
    {
        // The engine forgot its animators and destroyed every object.
        State& s = Raw();
        s.registered = false;
        s.settings = {};
        s.touch = {};
        s.held = false;
        for (GestureEvent* event : { &s.touchStart, &s.touchDown, &s.touchUp, &s.dragStart, &s.drag, &s.dragEnd, &s.swipeEnd })
            event->Clear();
    }

    // Every public call comes through here, so that the step runs from the first use on.
    State& S()
    {
        State& s = Raw();
        if (!s.registered) {
            s.registered = true;
            Engine::RegisterResetHandler(&OnEngineReset);
            Engine::RegisterAnimator(&s.animator);
        }
        return s;
    }

    float NotNegative(float value) { return value > 0.0f ? value : 0.0f; }

    // The collider under a screen point: the point on the world plane z = 0 through the main camera.
    Engine::Collider2D* Pick(Engine::Vector2 screen, int32_t layerMask)
    {
        const Engine::Camera* camera = Engine::Camera::main();
        if (!camera)
            return nullptr;
        // The distance from the camera to the plane z = 0 along +z: a camera at z = -10 gives 10,
        // one at z = 5 gives -5, which is held at 0.
        const float depth = -camera->GetTransform()->position().z;
        const Engine::Vector3 world = camera->ScreenToWorldPoint({ screen.x, screen.y, depth > 0.0f ? depth : 0.0f });
        return Engine::Physics2D::OverlapPoint(world.XY(), layerMask);
    }

} // namespace

GestureEvent& TouchGestures::TouchStart() { return S().touchStart; }
GestureEvent& TouchGestures::TouchDown() { return S().touchDown; }
GestureEvent& TouchGestures::TouchUp() { return S().touchUp; }
GestureEvent& TouchGestures::DragStart() { return S().dragStart; }
GestureEvent& TouchGestures::Drag() { return S().drag; }
GestureEvent& TouchGestures::DragEnd() { return S().dragEnd; }
GestureEvent& TouchGestures::SwipeEnd() { return S().swipeEnd; }

float TouchGestures::dragThreshold() { return S().settings.dragThreshold; }
void TouchGestures::SetDragThreshold(float pixels) { S().settings.dragThreshold = NotNegative(pixels); }
float TouchGestures::minSwipeLength() { return S().settings.minSwipeLength; }
void TouchGestures::SetMinSwipeLength(float pixels) { S().settings.minSwipeLength = NotNegative(pixels); }
float TouchGestures::maxSwipeDuration() { return S().settings.maxSwipeDuration; }
void TouchGestures::SetMaxSwipeDuration(float seconds) { S().settings.maxSwipeDuration = NotNegative(seconds); }
int32_t TouchGestures::pickLayerMask() { return S().settings.pickLayerMask; }
void TouchGestures::SetPickLayerMask(int32_t layerMask) { S().settings.pickLayerMask = layerMask; }

const Gesture* TouchGestures::CurrentTouch()
{
    State& s = S();
    return s.held ? &s.touch : nullptr;
}

void TouchGestures::Raise(GestureEvent& event)
{
    // The delta runs from the position at the previous raise, whichever event that was. A touch
    // that starts at x = 100 and moves to 106 reports 6 in that frame's TouchDown; moving on to
    // 112 in the next frame reports 6 in DragStart, not 12.
    Gesture& touch = Raw().touch;
    touch._deltaPosition = touch._position - touch._reportedPosition;
    touch._reportedPosition = touch._position;
    event.Raise(touch);
}

void TouchGestures::Begin(Engine::Vector2 position)
{
    State& s = Raw();
    s.touch = {};
    s.touch._fingerId = 0;
    s.touch._position = position;
    s.touch._startPosition = position;
    s.touch._reportedPosition = position;
    s.touch._startTime = Engine::Time::unscaledTime();
    s.touch._picked = Pick(position, s.settings.pickLayerMask);
    // Set before the raise, so that CurrentTouch already answers the new touch inside a TouchStart
    // listener.
    s.held = true;
    Raise(s.touchStart);
}

void TouchGestures::MoveTo(Engine::Vector2 position)
{
    State& s = Raw();
    if (position == s.touch._position)
        return;
    s.touch._position = position;
    // The flag stays set for the rest of the touch, so moving back towards the start still raises
    // Drag. The threshold itself is not enough: at 10, a distance of exactly 10 starts nothing.
    if (s.touch._dragging) {
        Raise(s.drag);
    } else if ((position - s.touch._startPosition).Magnitude() > s.settings.dragThreshold) {
        s.touch._dragging = true;
        Raise(s.dragStart);
    }
}

void TouchGestures::End()
{
    State& s = Raw();
    if (s.touch._dragging)
        Raise(s.dragEnd);
    const float length = s.touch.swipeLength();
    const float limit = s.settings.maxSwipeDuration;
    // The test against zero matters when the minimum is 0: a touch with no swipe length would
    // otherwise pass.
    if (length > 0.0f && length >= s.settings.minSwipeLength && (limit <= 0.0f || s.touch.duration() <= limit))
        Raise(s.swipeEnd);
    Raise(s.touchUp);
    // Lowered last, so that listeners of DragEnd, SwipeEnd and TouchUp still get the touch from
    // CurrentTouch.
    s.held = false;
}

void TouchGestures::Advance()
{
    State& s = Raw();
    // A nested call would walk the frame's pointer events again while the outer loop is still
    // among them.
    if (s.advancing) {
        Engine::Log::Error("Gestures: Advance is refused inside a gesture event; the frame loop runs it");
        return;
    }
    s.advancing = true;
    // Lowers the flag on each way out, an exception from a listener included.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done { s.advancing };
    for (const Engine::PointerEvent& event : Engine::Input::FramePointerEvents()) {
        const Engine::Vector2 position { event.x, event.y };
        switch (event.phase) {
        case Engine::PointerPhase::Down:
            if (s.held)
                End();
            Begin(position);
            break;
        case Engine::PointerPhase::Move:
            if (s.held)
                MoveTo(position);
            break;
        case Engine::PointerPhase::Up:
            if (s.held) {
                // The up can bring a new position, so it counts as a move first: down at x = 100
                // and up at x = 160 with the default threshold still raises DragStart before
                // DragEnd.
                MoveTo(position);
                End();
            }
            break;
        }
    }
    // Checked after the whole queue, so a touch that goes down and up within one frame raises no
    // TouchDown.
    if (s.held)
        Raise(s.touchDown);
}

} // namespace Gestures
