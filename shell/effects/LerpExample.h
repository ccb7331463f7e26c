#pragma once
// LerpExample: a leftover demonstration. It moves its object from where it started to
// moveDistance units along its own right axis within lerpTime seconds, jumps back and repeats
// (its time counts modulo 1 second); the space key starts the run again.
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

class LerpExample : public Engine::Component {
public:
    float lerpTime { 1.0f };
    float currentLerpTime { 0.0f };
    float moveDistance { 10.0f };
    Engine::Vector3 startPos {};
    Engine::Vector3 endPos {};

    void OnStart() override;
    void OnFrame() override;
};
