/*
 * Sets up the gameplay by registering its one reset handler.
 */
#include "gameplay/GameplayRegistration.h"

#include "gameplay/GameplayReset.h"

namespace QEV {

void RegisterGameplay()
{
    RegisterGameplayResetHandler();
}

} // namespace QEV
