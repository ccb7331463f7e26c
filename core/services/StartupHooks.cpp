/*
 * Keeps start-up functions in one table, tagged by wave and name, and runs a chosen wave from it;
 * running leaves the entries in place, so a second RunWave of the same wave calls them again.
 */
#include "core/services/StartupHooks.h"

#include "core/CoreReset.h"
#include "core/logging/QEVDebugExtensions.h"

namespace QEV {

std::vector<StartupHooks::Entry>& StartupHooks::Table()
{
    static std::vector<Entry> table;
    return table;
}

void StartupHooks::Register(StartupWave wave, std::string name, Hook hook)
{
    if (!hook)
        return;
    RegisterCoreResetHandler();
    // Wave and name together are the key and the function is not compared: the first registration
    // wins, and one name may stand in both waves.
    for (const auto& entry : Table())
        if (entry.wave == wave && entry.name == name)
            return;
    Table().push_back({ wave, std::move(name), hook });
}

int StartupHooks::RunWave(StartupWave wave)
{
    int completed = 0;
    // Copy: a hook may register further hooks; those wait for the next launch's table walk.
    const std::vector<Entry> hooks = Table();
    for (const auto& entry : hooks) {
        if (entry.wave != wave)
            continue;
        try {
            entry.hook();
            // Reached only when the hook returned: if the second of three hooks throws, the third
            // still runs and the answer is 2.
            ++completed;
        } catch (...) {
            Utility::QEVDebugExtensions::LogCurrentException(Utility::QEVDebug::Game, entry.name);
        }
    }
    return completed;
}

std::vector<std::string> StartupHooks::Names(StartupWave wave)
{
    std::vector<std::string> names;
    for (const auto& entry : Table())
        if (entry.wave == wave)
            names.push_back(entry.name);
    return names;
}

void StartupHooks::Clear() { Table().clear(); }

} // namespace QEV
