#pragma once
// SetWhiteSprite: a leftover scene component that does nothing.
#include "platform/engine/Component.h"

class SetWhiteSprite : public Engine::Component { };
