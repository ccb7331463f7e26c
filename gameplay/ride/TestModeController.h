#pragma once
// TestModeController: a marker component of the ride scene, without data or behaviour.
#include "platform/engine/Component.h"

class TestModeController : public Engine::Component { };
