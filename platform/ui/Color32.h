#pragma once
// The UI's 8-bit colours are the engine's (platform/engine/Color32.h).
#include "platform/engine/Color32.h"

namespace UI {

using Engine::Color32;

} // namespace UI
