/*
 * Carries out the calls on a tween handle by looking the tween up anew each time, so a handle
 * whose tween is gone does nothing or answers with a default. Settings and callback setters return
 * the same handle, which lets calls chain past a refusal. Control calls refuse a tween inside a
 * sequence, since the sequence drives its time. Those that render the tween or run its callbacks
 * hold a Library::BusyScope while they do so. Queries only read, and for playing and paused they
 * ask the sequence at the top.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/Library.h"
#include "platform/tween/TweenLog.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/TweenObject.h"
#include "platform/tween/TweenParams.h"

#include <cmath>
#include <limits>
#include <string>

namespace Tween {

namespace {

// The sequence at the top of the tween's chain of parents (the tween itself when it is free).
const TweenObject& Root(const TweenObject& tween, TweenObject* (*find)(TweenHandle))
{
    // A free tween's parent handle finds nothing, so the loop ends at once with the tween itself.
    // For a tween in an inner sequence of an outer one, the result is the outer one.
    const TweenObject* root = &tween;
    while (const TweenObject* parent = find(root->Parent()))
        root = parent;
    return *root;
}

void RefuseNested(const char* operation)
{
    TweenLog::Warning(std::string(operation) + " on a tween inside a sequence; control the sequence instead");
}

} // namespace

// ---- Settings --------------------------------------------------------------------------------

TweenHandle TweenHandle::SetDelay(float seconds) const
{
    TweenObject* tween = Library::FindFor(*this, "SetDelay");
    if (!tween)
        return *this;
    // Sequence::Insert reads a part's span once, when the part joins. A later change of the part's
    // timing would not reach the layout, so the delay, the loops and the speed setting are all
    // locked from then on.
    if (tween->IsLayoutLocked()) {
        TweenLog::Warning("SetDelay after the tween started or joined a sequence; ignored");
        return *this;
    }
    // This branch only logs; the value goes on unchanged to TweenObject::SetDelay.
    if (!std::isfinite(seconds) || seconds < 0.0f)
        TweenLog::Warning("SetDelay with a negative or non-finite delay; taken as 0");
    tween->SetDelay(seconds);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const
{
    TweenObject* tween = Library::FindFor(*this, "SetLoops");
    if (!tween)
        return *this;
    if (tween->IsLayoutLocked()) {
        TweenLog::Warning("SetLoops after the tween started or joined a sequence; ignored");
        return *this;
    }
    // Exactly -1 is the regular way to ask for an endless tween and brings no warning.
    if (loops < -1)
        TweenLog::Warning("SetLoops(" + std::to_string(loops) + "): taken as endless (-1)");
    tween->SetLoops(loops, type);
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const
{
    // Unlike the timing settings, the ease is passed on without a layout check. A sequence reads
    // its ease at every walk, so a new one applies to both ends of the next walk.
    if (TweenObject* tween = Library::FindFor(*this, "SetEase"))
        tween->SetEase(ease);
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool independentUpdate) const
{
    if (TweenObject* tween = Library::FindFor(*this, "SetUpdate"))
        tween->SetIndependentUpdate(independentUpdate);
    return *this;
}

TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const
{
    TweenObject* tween = Library::FindFor(*this, "SetSpeedBased");
    if (!tween)
        return *this;
    if (tween->IsLayoutLocked()) {
        TweenLog::Warning("SetSpeedBased after the tween started or joined a sequence; ignored");
        return *this;
    }
    tween->SetSpeedBased(speedBased);
    return *this;
}

TweenHandle TweenHandle::SetAutoKill(bool autoKill) const
{
    if (TweenObject* tween = Library::FindFor(*this, "SetAutoKill"))
        tween->SetAutoKill(autoKill);
    return *this;
}

TweenHandle TweenHandle::SetRecyclable(bool recyclable) const
{
    if (TweenObject* tween = Library::FindFor(*this, "SetRecyclable"))
        tween->SetRecyclable(recyclable);
    return *this;
}

TweenHandle TweenHandle::SetLink(Engine::ObjectId object) const
{
    if (TweenObject* tween = Library::FindFor(*this, "SetLink"))
        tween->SetLink(object);
    return *this;
}

// ---- Callbacks -------------------------------------------------------------------------------

namespace {

TweenHandle SetCallback(TweenHandle handle, TweenCallback which, const char* name, std::function<void()> callback,
    TweenObject* tween)
{
    // The callers look the tween up, so null means a dead handle and nothing is stored. A false
    // result means the tween is running one of its callbacks; replacing a std::function while it
    // runs would destroy the code's own captures.
    if (tween && !tween->SetCallback(which, std::move(callback)))
        TweenLog::Warning(std::string(name) + " set from inside a callback of the same tween; ignored");
    return handle;
}

} // namespace

TweenHandle TweenHandle::OnStart(std::function<void()> callback) const
{
    return SetCallback(*this, TweenCallback::Start, "OnStart", std::move(callback), Library::FindFor(*this, "OnStart"));
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const
{
    return SetCallback(*this, TweenCallback::Update, "OnUpdate", std::move(callback), Library::FindFor(*this, "OnUpdate"));
}

TweenHandle TweenHandle::OnStepComplete(std::function<void()> callback) const
{
    return SetCallback(*this, TweenCallback::StepComplete, "OnStepComplete", std::move(callback),
        Library::FindFor(*this, "OnStepComplete"));
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const
{
    return SetCallback(*this, TweenCallback::Complete, "OnComplete", std::move(callback),
        Library::FindFor(*this, "OnComplete"));
}

TweenHandle TweenHandle::OnKill(std::function<void()> callback) const
{
    return SetCallback(*this, TweenCallback::Kill, "OnKill", std::move(callback), Library::FindFor(*this, "OnKill"));
}

TweenHandle TweenHandle::OnPause(std::function<void()> callback) const
{
    return SetCallback(*this, TweenCallback::Pause, "OnPause", std::move(callback), Library::FindFor(*this, "OnPause"));
}

TweenHandle TweenHandle::OnWaypointChange(std::function<void(int)> callback) const
{
    TweenObject* tween = Library::FindFor(*this, "OnWaypointChange");
    if (!tween)
        return *this;
    // The kind must be checked before the cast to PathTween below. Other kinds get just a verbose
    // line, so shared setup code can call this on any tween.
    if (tween->Kind() != TweenKind::Path) {
        TweenLog::Verbose("OnWaypointChange on a tween without waypoints; nothing to call");
        return *this;
    }
    if (!static_cast<PathTween*>(tween)->SetWaypointCallback(std::move(callback)))
        TweenLog::Warning("OnWaypointChange set from inside a callback of the same tween; ignored");
    return *this;
}

TweenHandle TweenHandle::SetAs(const TweenParams& params) const
{
    params.ApplyTo(*this);
    return *this;
}

// ---- Control ---------------------------------------------------------------------------------

void TweenHandle::Play() const
{
    TweenObject* tween = Library::FindFor(*this, "Play");
    if (!tween)
        return;
    if (tween->IsNested())
        return RefuseNested("Play");
    // A complete tween has nothing left to play, so its playing flag stays as it is.
    if (tween->IsComplete()) {
        TweenLog::Verbose("Play on a complete tween; ignored (Restart plays it again)");
        return;
    }
    tween->SetPlaying(true);
}

void TweenHandle::Pause() const
{
    TweenObject* tween = Library::FindFor(*this, "Pause");
    if (!tween)
        return;
    if (tween->IsNested())
        return RefuseNested("Pause");
    // Without this test, a second Pause would run the OnPause callbacks again.
    if (!tween->IsPlaying() || tween->IsComplete())
        return;
    Library::BusyScope scope;
    // The flag is cleared before the callbacks run, so that a callback asking IsPlaying gets
    // false, one calling Pause again returns early, and one calling Play has the last word. On a
    // sequence the call below also reaches the parts under way.
    tween->SetPlaying(false);
    tween->CallPauseCallbacks();
}

void TweenHandle::Kill(bool complete) const
{
    TweenObject* tween = Library::FindFor(*this, "Kill");
    if (!tween)
        return;
    if (tween->IsNested())
        return RefuseNested("Kill");
    Library::BusyScope scope;
    // Completion is skipped for a tween that is complete already, so its callbacks do not run a
    // second time, and for one whose links fail the check.
    if (complete && !tween->IsComplete() && Library::CheckLinks(*tween)) {
        // The end must be set before the render: an endless tween has no last loop, so a render to
        // infinity needs the current loop to be made the last one first.
        tween->EndWithCurrentLoop();
        // Infinity: a speed-based tween that has not started learns its end only in this render.
        tween->RenderTo(std::numeric_limits<double>::infinity(), RenderMode::Normal);
    }
    // Reached whether or not the tween was completed above, so the kill follows any callbacks of
    // that last render.
    Library::Kill(*tween, Library::KillMode::WithCallbacks);
}

void TweenHandle::Complete() const
{
    TweenObject* tween = Library::FindFor(*this, "Complete");
    if (!tween)
        return;
    if (tween->IsNested())
        return RefuseNested("Complete");
    Library::BusyScope scope;
    // CheckLinks runs only for a tween that is not complete, and a failed check ends the call
    // before anything is rendered.
    if (tween->IsComplete() || !Library::CheckLinks(*tween))
        return;
    tween->EndWithCurrentLoop();
    tween->RenderTo(std::numeric_limits<double>::infinity(), RenderMode::Normal);
    // Settle has to follow the render, which is what brings the tween to its end. Kill needs no
    // such step, as it removes the tween itself.
    Library::Settle(*tween);
}

void TweenHandle::Restart() const
{
    TweenObject* tween = Library::FindFor(*this, "Restart");
    if (!tween)
        return;
    if (tween->IsNested())
        return RefuseNested("Restart");
    Library::BusyScope scope;
    // There is no test for completion here, so a complete tween can be played again.
    if (Library::CheckLinks(*tween))
        tween->Restart();
}

void TweenHandle::Goto(float time) const
{
    TweenObject* tween = Library::FindFor(*this, "Goto");
    if (!tween)
        return;
    if (tween->IsNested())
        return RefuseNested("Goto");
    // NaN has to be caught here because std::max(NaN, 0.0) returns its first argument and would
    // pass it on to the render.
    if (std::isnan(time)) {
        TweenLog::Warning("Goto with a time that is not a number; ignored");
        return;
    }
    Library::BusyScope scope;
    if (!Library::CheckLinks(*tween))
        return;
    // The given time counts from the end of the delay, while RenderTo counts from its beginning.
    // With a delay of 0.5, Goto(2) renders 2.5, and Goto(-1) renders 0.5, the start of the first
    // loop, not a moment within the delay.
    tween->RenderTo(tween->Delay() + std::max(double(time), 0.0), RenderMode::Normal);
    Library::Settle(*tween);
}

// ---- Queries ---------------------------------------------------------------------------------

bool TweenHandle::IsActive() const
{
    return Library::FindLive(*this) != nullptr;
}

bool TweenHandle::IsPlaying() const
{
    const TweenObject* tween = Library::FindLive(*this);
    // A part's own flag says nothing about whether time moves for it, so the top sequence is
    // asked. Pausing that sequence makes all tweens inside it answer false.
    return tween && Root(*tween, &Library::Find).IsPlaying();
}

bool TweenHandle::IsPaused() const
{
    const TweenObject* tween = Library::FindLive(*this);
    if (!tween)
        return false;
    const TweenObject& root = Root(*tween, &Library::Find);
    // Not playing is not enough: a complete tween does not count as paused. Completion is also
    // read from the top, so a finished part of a paused sequence still answers true.
    return !root.IsPlaying() && !root.IsComplete();
}

bool TweenHandle::IsComplete() const
{
    const TweenObject* tween = Library::FindLive(*this);
    // This reads the tween itself and not the top sequence, so a part can be complete while its
    // sequence still plays.
    return tween && tween->IsComplete();
}

float TweenHandle::Elapsed() const
{
    const TweenObject* tween = Library::FindLive(*this);
    // A dead handle gives 0, the same as a tween that has just begun; IsActive tells the two
    // apart.
    return tween ? float(tween->Elapsed()) : 0.0f;
}

float TweenHandle::Duration() const
{
    const TweenObject* tween = Library::FindLive(*this);
    return tween ? float(tween->FullDuration()) : 0.0f;
}

int TweenHandle::CompletedLoops() const
{
    const TweenObject* tween = Library::FindLive(*this);
    return tween ? tween->CompletedLoops() : 0;
}

} // namespace Tween
