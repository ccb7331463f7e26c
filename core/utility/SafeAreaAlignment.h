#pragma once
// SafeAreaAlignment: places its object against an edge or the centre of the device's safe area
// (relativeSafeArea) or of the camera's whole view, once: in its creation hook when awakeApply,
// else in its start hook. Offsets are world units; z is never changed. Lives with its object.
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace QEV::Utility {

class SafeAreaAlignment : public Engine::Component {
public:
    enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3 };
    enum class hAlignment { none = 0, left = 1, center = 2, right = 3 };

    bool awakeApply { true };
    bool relativeSafeArea { true };
    vAlignment vAlign { vAlignment::none };
    hAlignment hAlign { hAlignment::none };
    float xOffset { 0.0f };
    float yOffset { 0.0f };

    // Moves the object to CalculatePosition of its position on the found camera.
    void SetAlignment();

    // The position for the alignments and offsets, measured against the safe area in world space
    // (relativeSafeArea) or the camera's view; `none` keeps that coordinate of current.
    static Engine::Vector3 CalculatePosition(Engine::Vector3 current, const Engine::Camera& camera,
        hAlignment horizontal, vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea);
    // The offsets of the position against the camera's whole view (0 for `none`).
    static Engine::Vector2 CalculateOffsetForPosition(Engine::Vector3 position, const Engine::Camera& camera,
        hAlignment horizontal, vAlignment vertical);

    void OnCreate() override;
    void OnStart() override;
};

} // namespace QEV::Utility
