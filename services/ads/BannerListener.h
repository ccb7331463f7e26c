#pragma once
// BannerListener: a scene component that hears when the banner shows, hides or moves. While it
// is enabled it is told the banner's size in pixels and the anchor of its corner or edge as a
// fraction of the screen; a hidden banner is size (0, 0) at anchor (0.5, 0).
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "services/ads/AdsCodes.h"

namespace QEV::ADS::Core {

class BannerListener : public Engine::Component {
public:
    virtual void BannerUpdated(Engine::Vector2 sz, Engine::Vector2 anchor)
    {
        (void)sz;
        (void)anchor;
    }

    void UpdateBannerPanel();
    // TopCenter (0.5, 1), TopLeft (0, 1), TopRight (1, 1), BottomCenter (0.5, 0), BottomLeft
    // (0, 0), BottomRight (1, 0); any other value (0, 0).
    static Engine::Vector2 GetAnchor(BannerPosition ad_position);
    void OnAdsEnabled(bool enabled);

protected:
    BannerListener() = default;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace QEV::ADS::Core
