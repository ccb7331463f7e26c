#pragma once
// The colour a picture without image data is drawn in: derived from its name, so that the same
// name always gets the same colour and different names are told apart. Opaque, never very dark
// or very light, so that a dark or light label reads on it.
#include "platform/engine/Color.h"

#include <string_view>

namespace Render {

Engine::Color ColorFromName(std::string_view name);

// Black or white, whichever reads better on the colour.
Engine::Color LabelColorOn(Engine::Color background);

} // namespace Render
