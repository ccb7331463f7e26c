/*
 * Turns the banner's pixel size and anchor into world units and fits the box collider to them.
 * OnCreate has to fetch the collider and camera first: without a collider an update does nothing,
 * without a camera the size becomes zero.
 */
#include "services/ads/BannerPannelCollider.h"

#include "core/ui/GetScreen.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace QEV::ADS::Core {

void BannerPannelCollider::OnCreate()
{
    collider2d = GetComponent<Engine::BoxCollider2D>();
    mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Engine::Vector2 sz, Engine::Vector2 anchor)
{
    Engine::BoxCollider2D* collider = collider2d.Get();
    if (!collider)
        return;
    float width = 0.0f;
    float height = 0.0f;
    Engine::Vector3 anchorPoint;
    if (const Engine::Camera* camera = mainCamera.Get()) {
        // Converted points include the camera's own position, so a length needs the difference of
        // two.
        const Engine::Vector3 origin = camera->ScreenToWorldPoint({ 0.0f, 0.0f, 0.0f });
        const Engine::Vector3 corner = camera->ScreenToWorldPoint({ sz.x, sz.y, 0.0f });
        width = corner.x - origin.x;
        height = corner.y - origin.y;
        anchorPoint = camera->ScreenToWorldPoint(
            { anchor.x * static_cast<float>(Engine::Screen::Width()), anchor.y * static_cast<float>(Engine::Screen::Height()), 0.0f });
    }
    collider->SetSize({ width + height * margin, height + height * margin });
    // Shifts the box from the anchor into the screen: anchor (0.5, 1) with a 4 by 1 banner gives
    // offset (0, -0.5), below the top edge.
    collider->SetOffset({ (1.0f - 2.0f * anchor.x) * width / 2.0f, (1.0f - 2.0f * anchor.y) * height / 2.0f });
    GetTransform()->SetPosition({ anchorPoint.x, anchorPoint.y, 0.0f });
}

} // namespace QEV::ADS::Core
