#pragma once
// Registers the framework core with the start-up table and the developer-menu extensions.
namespace QEV {

void RegisterCore();

} // namespace QEV
