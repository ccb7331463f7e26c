#pragma once
// The UI's colours are the engine's (platform/engine/Color.h): graphics, sprites and the fade
// share one colour type.
#include "platform/engine/Color.h"
#include "platform/ui/Color32.h"

namespace UI {

using Engine::Color;

} // namespace UI
