#pragma once
// Registers the framework core: its reset handler, the start-up table's hooks and the
// developer-menu extensions; and loads the settings record, so that it stands before any worker
// thread logs. Call it on the main thread at start-up, after the resource folder is set.
namespace QEV {

void RegisterCore();

} // namespace QEV
