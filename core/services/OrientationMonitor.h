#pragma once
// OrientationMonitor: tells its subscribers when the screen turns between landscape (left or
// right) and not landscape (portrait, upside down, automatic). An agent (AgentObject) on the
// service container that looks once per frame while it has handlers. On an application that
// cannot turn both ways a subscription is ignored altogether: nothing is added, no agent made.
// The event is static and lives for the process (Engine::Reset clears it). Main thread only.
#include "core/services/AgentObject.h"
#include "core/utility/Delegate.h"
#include "core/utility/SafeEvent.h"

namespace QEV {

class OrientationMonitor final : public AgentObject<OrientationMonitor> {
public:
    static void SubscribeOnOrientationChanged(const Delegate<void()>& handler);
    // The last handler gone disables the agent.
    static void UnsubscribeOnOrientationChanged(const Delegate<void()>& handler);

    // Makes the agent when missing and answers its flag.
    static bool IsLandscape();
    // The current screen orientation is landscape left or right.
    static bool CheckLandscapeOrientation();

    static inline SafeEvent<void()> OnOrientationChanged;

    bool landscape { false };

    static void ResetStatics() { OnOrientationChanged.Clear(); }

protected:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace QEV
