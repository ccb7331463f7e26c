#pragma once
// The frame loop and the process-wide engine calls. Main thread only.
//
// Tick(dt) runs one frame, in this order:
//   1 Time::Advance(dt)
//   2 Input::BeginFrame()
//   3 physics steps: while a fixed step (Time::fixedDeltaTime) of scaled time is owed, OnPhysicsStep
//     of the started components, then the trigger-contact step; none while the time scale is 0; at
//     most MaxPhysicsStepsPerFrame steps, the rest of the owed time is dropped
//   4 OnStart of components that became active and enabled before this phase began
//   5 OnFrame, in creation order
//   6 RoutineScheduler::ResumeFrame()
//   7 Advance() of the registered frame animators, in registration order
//   8 OnLateFrame; then SceneManager::AdvanceLoads()
//   9 OnGUI, then OnPostRender; then RoutineScheduler::ResumeEndOfFrame(); then the installed
//     frame renderer draws (none by default)
//  10 deferred destructions (those due, including ones requested while they are carried out)
// Hook walks go by index over the hook's list (the components whose type overrides that hook,
// in creation order) with its length taken when the walk begins: a component added during a
// walk is not visited by it; one destroyed is skipped.
// A frame with nothing queued allocates no heap memory.
#include "platform/engine/FrameAnimator.h"
#include "platform/engine/FrameRenderer.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine {

enum class FramePhase {
    Idle, // outside Tick
    Time,
    Input,
    Physics,
    Start,
    Frame,
    Routines,
    Animators,
    LateFrame, // late-frame hooks and scene loads
    EndOfFrame, // GUI and post-render hooks, end-of-frame waits
    Destroy,
};

constexpr int MaxPhysicsStepsPerFrame = 8;

// ---- Frames ---------------------------------------------------------------------------------
// Refused with an error log (no frame runs) for a NaN, infinite or negative dt, from inside a
// frame, and from an application pause, focus or quit hook. A dt of 0 runs a frame in which no
// time passes.
void Tick(float dt);
// Runs frames of dt until `seconds` have passed (at least one frame for seconds > 0); nothing
// unless both are positive finite numbers.
void RunFor(float seconds, float dt = 1.0f / 60.0f);
// Runs frames until the predicate holds (checked before the first frame and after each one) or
// `limitSeconds` have passed; answers whether it held.
bool RunUntil(const std::function<bool()>& predicate, float limitSeconds = 10.0f, float dt = 1.0f / 60.0f);
FramePhase CurrentPhase();

// ---- Frame animators (phase 7) --------------------------------------------------------------
// Registering twice is ignored. An animator registered during phase 7 advances from the next
// frame; one unregistered during it is not advanced any more.
void RegisterAnimator(IFrameAnimator* animator);
void UnregisterAnimator(IFrameAnimator* animator);

// ---- Frame renderer (end of phase 9) ----------------------------------------------------------
// Installs the renderer that draws each frame (null: none). The caller keeps it alive while it is
// installed. Engine::Reset removes it.
void SetFrameRenderer(IFrameRenderer* renderer);
IFrameRenderer* FrameRenderer();

// ---- Trigger contacts (phase 3) -------------------------------------------------------------
// The physics platform kind installs the function that finds the trigger contacts and raises
// their enter and exit hooks; the frame loop runs it after each step's OnPhysicsStep walk. Kept
// across resets; null runs nothing.
void SetTriggerContactStep(void (*step)());

// ---- Start-up ------------------------------------------------------------------------------
// Loads the first scene (Single) at once: its objects exist and their OnCreate / OnEnable have
// run when this returns. False (error log) when the name is not in the build.
bool LoadFirstScene(std::string_view name);

// ---- Application events (called by the executable or tests, outside Tick) -------------------
// Call the hook on every live component (OnCreate has run, not being destroyed), in creation order.
void ApplicationPause(bool paused);
void ApplicationFocus(bool focused);
// OnQuit hooks as above, then Preferences::Save() and Application::Quit().
void Quit();

// ---- Tests ----------------------------------------------------------------------------------
// Back to a fresh process: destroys every object (their OnDisable / OnDestroy hooks run) and
// scene, forgets the build list, the frame animators, the frame renderer and pending
// destructions, and resets Time, RoutineScheduler, Input, Screen, Preferences (memory only),
// Resources templates and Application.
// Then calls the reset handlers in registration order (platform kinds re-register there).
void Reset();
// A handler that Reset calls last; kept across resets. Registering a function twice is ignored.
void RegisterResetHandler(void (*handler)());

} // namespace Engine
