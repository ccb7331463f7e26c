#pragma once
// Registers the media subsystem: its reset handler and its developer-menu extension. Call it on
// the main thread at start-up, after RegisterCore.
namespace QEV {

void RegisterMedia();

} // namespace QEV
