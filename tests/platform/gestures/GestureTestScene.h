/*
 * Builds the scene shared by the gesture tests and turns the events raised in it into text that a
 * test can compare as a whole. Pointer calls only queue input; the frames a test then runs raise
 * the events, and each subscribed recorder adds its lines to one log shared with the fixture. The
 * order of the lines is therefore the order in which handlers ran, across events and across
 * recorders. A recorder has to be made before the input is processed, since it hears nothing from
 * earlier frames.
 */
#pragma once
// A screen of 800 x 600 pixels seen by an orthographic main camera at (0, 0, -10) with size 5:
// 60 pixels per world unit, the screen's centre at the world origin. A recorder component writes
// every gesture event it hears as one line.
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/gestures/TouchGestures.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "tests/support/EngineFixture.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace GestureTest {

using Log = std::vector<std::string>;

// Gives lines such as "drag Handle @160,110 d30,10": the kind, the picked object or "-" for none,
// the position, then the delta after the d. %g prints whole numbers without decimals and keeps six
// significant digits.
inline std::string Describe(const char* kind, const Gestures::Gesture& gesture)
{
    const Engine::SceneObject* picked = gesture.pickedObject();
    char text[160];
    std::snprintf(text, sizeof(text), "%s %s @%g,%g d%g,%g", kind, picked ? picked->name().c_str() : "-",
        gesture.position().x, gesture.position().y, gesture.deltaPosition().x, gesture.deltaPosition().y);
    return text;
}

class Recorder : public Engine::Component {
public:
    explicit Recorder(std::shared_ptr<Log> log)
        : _log(std::move(log))
    {
    }
    // Touch-down is left out, so a held touch adds no line per frame. A test that wants those
    // lines subscribes OnTouchDown itself.
    void SubscribeAll()
    {
        using G = Gestures::TouchGestures;
        G::TouchStart().Subscribe(this, &Recorder::OnTouchStart);
        G::TouchUp().Subscribe(this, &Recorder::OnTouchUp);
        G::DragStart().Subscribe(this, &Recorder::OnDragStart);
        G::Drag().Subscribe(this, &Recorder::OnDrag);
        G::DragEnd().Subscribe(this, &Recorder::OnDragEnd);
        G::SwipeEnd().Subscribe(this, &Recorder::OnSwipeEnd);
    }
    void OnTouchStart(const Gestures::Gesture& g) { _log->push_back(Describe("start", g)); }
    void OnTouchDown(const Gestures::Gesture& g) { _log->push_back(Describe("down", g)); }
    void OnTouchUp(const Gestures::Gesture& g) { _log->push_back(Describe("up", g)); }
    void OnDragStart(const Gestures::Gesture& g) { _log->push_back(Describe("drag-start", g)); }
    void OnDrag(const Gestures::Gesture& g) { _log->push_back(Describe("drag", g)); }
    void OnDragEnd(const Gestures::Gesture& g) { _log->push_back(Describe("drag-end", g)); }
    void OnSwipeEnd(const Gestures::Gesture& g)
    {
        char text[80];
        std::snprintf(text, sizeof(text), "swipe %s %g", Gestures::SwipeDirectionName(g.swipeDirection()), g.swipeLength());
        _log->push_back(text);
    }

private:
    // Shared with the fixture, so the lines stay readable after the recorder's object is
    // destroyed.
    std::shared_ptr<Log> _log;
};

class GestureTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(800, 600);
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->GetTransform()->SetPosition({ 0.0f, 0.0f, -10.0f });
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetMain(true);
        // The size is half the view's height: 10 units over 600 pixels give the 60 pixels per unit
        // that BoxAtScreen divides by.
        camera->SetOrthographicSize(5.0f);
    }

    // Subscribes at once, so handlers a test adds afterwards to the same event run after the
    // recorder's.
    Recorder* MakeRecorder(const char* name = "Recorder")
    {
        auto* recorder = Engine::SceneObject::Create(name)->AddComponent<Recorder>(events);
        recorder->SubscribeAll();
        return recorder;
    }

    // A box collider centred on a screen point (60 pixels per unit).
    Engine::BoxCollider2D* BoxAtScreen(const char* name, float x, float y, float sizeUnits = 1.0f, float z = 0.0f)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        // Undoes the camera's mapping: screen x 430 becomes (430 - 400) / 60 = 0.5 units. It holds
        // only while the resolution, the camera's position and its size stay as SetUp leaves them.
        object->GetTransform()->SetPosition({ (x - 400.0f) / 60.0f, (y - 300.0f) / 60.0f, z });
        auto* box = object->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({ sizeUnits, sizeUnits });
        return box;
    }

    void Down(float x, float y) { Engine::Input::QueuePointerDown(x, y); }
    void Move(float x, float y) { Engine::Input::QueuePointerMove(x, y); }
    void Up(float x, float y) { Engine::Input::QueuePointerUp(x, y); }

    Engine::Camera* camera { nullptr };
    std::shared_ptr<Log> events { std::make_shared<Log>() };
};

} // namespace GestureTest
