/*
 * Gathers the resets of the shell's static state in one function, so a new static in the shell
 * that must not survive an engine reset belongs in it.
 */
#include "shell/ShellReset.h"

#include "platform/engine/Engine.h"
#include "shell/effects/Congratulations.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/tutorials/FingerManager.h"

#include <mutex>

namespace QEV {

namespace {

void ResetShellState()
{
    SceneLoader::OnSceneLoaded.Reset();
    QEVStudio::Congratulations::instance = nullptr;
    FingerManager::ResetStatics();
}

} // namespace

void RegisterShellResetHandler()
{
    // Lets callers ask repeatedly while the handler is added once per process.
    static std::once_flag registered;
    std::call_once(registered, [] { Engine::RegisterResetHandler(&ResetShellState); });
}

} // namespace QEV
