#pragma once
// Registers the services subsystem: its reset handler and its start-up hooks (the game's banner
// rules and the ads manager, both in the after-scene wave). Call it on the main thread at
// start-up, after RegisterCore.
namespace QEV {

void RegisterServices();

} // namespace QEV
