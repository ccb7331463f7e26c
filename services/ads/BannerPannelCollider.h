#pragma once
// BannerPannelCollider: keeps the box collider of its own object over the banner's screen area,
// so that touches there do not reach the game. The collider grows by margin x the banner's height
// in both directions; a hidden banner gives a collider of size zero.
#include "platform/engine/Camera.h"
#include "platform/engine/Handle.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "services/ads/BannerListener.h"

namespace QEV::ADS::Core {

class BannerPannelCollider : public BannerListener {
public:
    void BannerUpdated(Engine::Vector2 sz, Engine::Vector2 anchor) override;

    // A fraction of the banner's height, added to its width and its height.
    float margin { 0.2f };
    Engine::Handle<Engine::BoxCollider2D> collider2d;
    Engine::Handle<Engine::Camera> mainCamera;

protected:
    void OnCreate() override;
};

} // namespace QEV::ADS::Core
