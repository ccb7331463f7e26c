#include "shell/effects/SOmobileFX_Abstract.h"

#include <cmath>
#include <numbers>

void SOmobileFX_Abstract::OnCreate()
{
    _singleTransform = GetTransform();
    _singleRenderer = GetComponent<Engine::Renderer>();
}

void SOmobileFX_Abstract::TranslateSelf(Engine::Transform& transform, Engine::Vector3 offset)
{
    // The space math turns about z only, so the own axes are the world axes turned by the world
    // z angle; the scale does not stretch the offset.
    const float radians = transform.eulerAngles().z * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const Engine::Vector3 turned { offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine, offset.z };
    transform.SetPosition(transform.position() + turned);
}

void SOmobileFX_Abstract::RotateSelf(Engine::Transform& transform, Engine::Vector3 angles)
{
    const auto wrap = [](float degrees) {
        const float wrapped = std::fmod(degrees, 360.0f);
        return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
    };
    const Engine::Vector3 now = transform.localEulerAngles();
    transform.SetLocalEulerAngles({ wrap(now.x + angles.x), wrap(now.y + angles.y), wrap(now.z + angles.z) });
}
