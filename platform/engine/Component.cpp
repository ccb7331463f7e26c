/*
 * Connects a component to its owning object and to the engine services that act on it. The
 * constructor takes the owner from a static slot that must be filled beforehand, and the
 * destructor takes the component out of the frame loop. Changes of the enabled flag are passed to
 * Lifecycle, and routines go to RoutineScheduler under this component's object id once the owner
 * is known to be able to host them.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Check.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace Engine {

namespace {
// name() returns a reference, so a component without an owner needs a string that outlives the
// call.
const std::string kNoName;
}

Component::Component()
    : _owner(SceneObject::_constructingOwner)
{
    // Made outside SceneObject::AddComponent: a broken contract, the component has no owner.
    ENGINE_CHECK(_owner != nullptr, "a component was made outside SceneObject::AddComponent");
    // The slot serves one construction. Emptying it makes a second component constructed without a
    // new owner fail the check above instead of silently sharing this one.
    SceneObject::_constructingOwner = nullptr;
}

Component::~Component()
{
    FrameLoop::Forget(*this);
}

Transform* Component::GetTransform() const
{
    return _owner ? _owner->GetTransform() : nullptr;
}

const std::string& Component::name() const
{
    return _owner ? _owner->name() : kNoName;
}

void Component::SetEnabled(bool enabled)
{
    // A transform cannot be disabled, and setting the value it already has must not trigger
    // another sync.
    if (_isTransform || _enabled == enabled)
        return;
    _enabled = enabled;
    Lifecycle::SyncComponent(*this);
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && _owner && _owner->ActiveInHierarchy();
}

bool Component::IsDying() const
{
    return IsDestroyRequested() || (_owner && _owner->IsDying());
}

void Component::UpdateFrameReady()
{
    // Computed afresh from all its inputs, so the order in which they change does not matter.
    _frameReady = _started && _enableHooked && !IsDying();
}

bool Component::CanHostRoutine() const
{
    if (_owner && _owner->ActiveInHierarchy() && !IsDying())
        return true;
    Log::Error("A routine cannot be started on '" + name() + "': the object is inactive or being destroyed.");
    return false;
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!CanHostRoutine())
        return {};
    return RoutineScheduler::Start(GetObjectId(), std::move(routine));
}

RoutineHandle Component::StartRoutine(std::shared_ptr<IRoutine> routine)
{
    if (!CanHostRoutine())
        return {};
    return RoutineScheduler::Start(GetObjectId(), std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle)
{
    RoutineScheduler::Stop(handle);
}

void Component::StopAllRoutines()
{
    RoutineScheduler::StopAllFor(GetObjectId());
}

} // namespace Engine
