#pragma once
// Alignment: places its object against an edge or the centre of the camera's view, once: in its
// creation hook when awakeApply, else in its start hook. Offsets are world units, or fractions of
// the half view for centerRelative (1 = the edge). With `relative` both directions count as
// centerRelative. z is never changed. Lives with its object.
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace QEV {

class Alignment : public Engine::Component {
public:
    enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3, centerRelative = 4 };
    enum class hAlignment { none = 0, left = 1, center = 2, right = 3, centerRelative = 4 };

    bool awakeApply { true };
    bool relative { false };
    vAlignment vAlign { vAlignment::none };
    hAlignment hAlign { hAlignment::none };
    float xOffset { 0.0f };
    float yOffset { 0.0f };

    // Moves the object to CalculatePosition of its position on the found camera.
    void SetAlignment();
    // Turns the current position into centerRelative offsets on the found camera.
    void GetRelativePosition();

    // The position for the alignments and offsets; `none` keeps that coordinate of current.
    static Engine::Vector3 CalculatePosition(Engine::Vector3 current, const Engine::Camera& camera,
        hAlignment horizontal, vAlignment vertical, float xOffset, float yOffset);
    // The offsets that CalculatePosition would need to give the position (0 for `none`, and for
    // centerRelative on a view of no size).
    static Engine::Vector2 CalculateOffsetForPosition(Engine::Vector3 position, const Engine::Camera& camera,
        hAlignment horizontal, vAlignment vertical);

    void OnCreate() override;
    void OnStart() override;
};

} // namespace QEV
