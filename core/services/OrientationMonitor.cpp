/*
 * Tells subscribers when the screen changes between landscape and portrait. The agent keeps the
 * last known state, compares it with the screen each frame and invokes the handlers on a
 * difference. It is enabled on subscription and disabled once the last handler leaves.
 */
#include "core/services/OrientationMonitor.h"

#include "core/CoreReset.h"
#include "platform/engine/Screen.h"

namespace QEV {

namespace {

using Engine::Screen;
using Engine::ScreenOrientation;

// Allowing only the two landscape sides gives false: turning between them never changes the
// landscape state, so there would be nothing to report.
bool MayTurnBothWays()
{
    bool landscape = Screen::AutorotateAllowed(ScreenOrientation::LandscapeLeft)
        || Screen::AutorotateAllowed(ScreenOrientation::LandscapeRight);
    bool portrait = Screen::AutorotateAllowed(ScreenOrientation::Portrait)
        || Screen::AutorotateAllowed(ScreenOrientation::PortraitUpsideDown);
    return landscape && portrait;
}

} // namespace

void OrientationMonitor::SubscribeOnOrientationChanged(const Delegate<void()>& handler)
{
    if (!MayTurnBothWays())
        return;
    RegisterCoreResetHandler();
    CheckAgent();
    // An earlier unsubscribe may have disabled the agent.
    if (OrientationMonitor* monitor = Instance())
        monitor->SetEnabled(true);
    OnOrientationChanged += handler;
}

void OrientationMonitor::UnsubscribeOnOrientationChanged(const Delegate<void()>& handler)
{
    OnOrientationChanged -= handler;
    if (OnOrientationChanged.Count() == 0) {
        if (OrientationMonitor* monitor = Instance())
            monitor->SetEnabled(false);
    }
}

bool OrientationMonitor::IsLandscape()
{
    CheckAgent();
    OrientationMonitor* monitor = Instance();
    return monitor ? monitor->landscape : CheckLandscapeOrientation();
}

bool OrientationMonitor::CheckLandscapeOrientation()
{
    return Screen::IsLandscape(Screen::Orientation());
}

void OrientationMonitor::OnCreate()
{
    if (!RegisterAgent())
        return;
    landscape = CheckLandscapeOrientation();
}

void OrientationMonitor::OnFrame()
{
    if (OnOrientationChanged.Count() == 0)
        return;
    bool now = CheckLandscapeOrientation();
    if (now == landscape)
        return;
    // Stored before the handlers run, so one that calls IsLandscape gets the new state.
    landscape = now;
    OnOrientationChanged.Invoke();
}

} // namespace QEV
