/*
 * Passes the engine's application hooks on to static events. Each subscription goes through
 * Prepare, so the agent that receives the hooks is requested before the handler is added. The
 * hooks raise events only from the registered agent, while the handlers themselves are static and
 * do not depend on one instance.
 */
#include "core/services/ApplicationEventAgent.h"

#include "core/CoreReset.h"
#include "platform/engine/Preferences.h"

namespace QEV {

namespace {

void Prepare()
{
    RegisterCoreResetHandler();
    ApplicationEventAgent::CheckAgent();
}

} // namespace

void ApplicationEventAgent::SubscribeOnPause(const Delegate<void(bool)>& handler)
{
    Prepare();
    pauseEvent += handler;
}

void ApplicationEventAgent::UnsubscribeOnPause(const Delegate<void(bool)>& handler) { pauseEvent -= handler; }

void ApplicationEventAgent::SubscribeOnFocus(const Delegate<void(bool)>& handler)
{
    Prepare();
    focusEvent += handler;
}

void ApplicationEventAgent::UnsubscribeOnFocus(const Delegate<void(bool)>& handler) { focusEvent -= handler; }

void ApplicationEventAgent::SubscribeOnQuit(const Delegate<void()>& handler)
{
    Prepare();
    quitEvent += handler;
}

void ApplicationEventAgent::UnsubscribeOnQuit(const Delegate<void()>& handler) { quitEvent -= handler; }

void ApplicationEventAgent::OnApplicationPause(bool paused)
{
    // A duplicate component that has not yet been destroyed stays silent, so handlers are not
    // called twice.
    if (Instance() == this)
        pauseEvent.Invoke(paused);
}

void ApplicationEventAgent::OnApplicationFocus(bool focused)
{
    if (Instance() == this)
        focusEvent.Invoke(focused);
}

void ApplicationEventAgent::OnQuit()
{
    if (Instance() != this)
        return;
    // Handlers run before the save, so preferences they write while quitting are stored too.
    quitEvent.Invoke();
    Engine::Preferences::Save();
}

void ApplicationEventAgent::ResetStatics()
{
    pauseEvent.Clear();
    focusEvent.Clear();
    quitEvent.Clear();
}

} // namespace QEV
