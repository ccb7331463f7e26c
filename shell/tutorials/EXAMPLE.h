#pragma once
// EXAMPLE: a demonstration of every kind of gesture step, not part of the game. On creation it
// builds one finger tutorial of 26 steps (each kind, each form, some looping without end and
// some a few times), sets it to 1000 passes and plays it. A left click or a touch advances to the
// next step; a right click or a second finger going down hides the tutorial while it plays and
// shows it otherwise. Lives with its object; the tutorial goes with it.
#include "platform/engine/Component.h"
#include "shell/tutorials/FingerTutorial.h"

#include <memory>

namespace QEV_Tutorials {

class EXAMPLE : public Engine::Component {
public:
    static constexpr int StepCount = 26;
    static constexpr int Passes = 1000;

    FingerTutorial* tutorial() const { return _tutorial.get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnTutorialUpdate();

    std::shared_ptr<FingerTutorial> _tutorial;
    // The frame whose input was read, so that an update called twice in a frame reads it once.
    uint64_t _lastInputFrame { 0 };
};

} // namespace QEV_Tutorials
