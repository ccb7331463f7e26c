/*
 * Passes banner changes on to the BannerUpdated override of a subclass. All three manager events
 * end in UpdateBannerPanel, which takes nothing from the event and asks AdsManager afresh for
 * visibility, size and position.
 */
#include "services/ads/BannerListener.h"

#include "services/ads/AdsManager.h"

namespace QEV::ADS::Core {

void BannerListener::OnEnable()
{
    // Brings the panel up to date by hand, since a banner shown before this component was enabled
    // raises no new event.
    UpdateBannerPanel();
    AdsManager::OnAdsEnabled() += Delegate<void(bool)>(this, &BannerListener::OnAdsEnabled);
    AdsManager::OnBannerHidden() += Delegate<void()>(this, &BannerListener::UpdateBannerPanel);
    AdsManager::OnBannerShown() += Delegate<void()>(this, &BannerListener::UpdateBannerPanel);
}

void BannerListener::OnDisable()
{
    // Must mirror OnEnable: a delegate left behind keeps a raw pointer to this component.
    AdsManager::OnAdsEnabled() -= Delegate<void(bool)>(this, &BannerListener::OnAdsEnabled);
    AdsManager::OnBannerHidden() -= Delegate<void()>(this, &BannerListener::UpdateBannerPanel);
    AdsManager::OnBannerShown() -= Delegate<void()>(this, &BannerListener::UpdateBannerPanel);
}

void BannerListener::OnAdsEnabled(bool) { UpdateBannerPanel(); }

void BannerListener::UpdateBannerPanel()
{
    if (AdsManager::GetBannerVisible())
        BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
    else
        BannerUpdated({ 0.0f, 0.0f }, { 0.5f, 0.0f });
}

Engine::Vector2 BannerListener::GetAnchor(BannerPosition ad_position)
{
    switch (ad_position) {
    case BannerPosition::TopCenter: return { 0.5f, 1.0f };
    case BannerPosition::TopLeft: return { 0.0f, 1.0f };
    case BannerPosition::TopRight: return { 1.0f, 1.0f };
    case BannerPosition::BottomCenter: return { 0.5f, 0.0f };
    case BannerPosition::BottomLeft: return { 0.0f, 0.0f };
    case BannerPosition::BottomRight: return { 1.0f, 0.0f };
    case BannerPosition::Undefined: break;
    }
    // Reached by Undefined; without a default label, compilers can warn when a new position lacks
    // its case.
    return { 0.0f, 0.0f };
}

} // namespace QEV::ADS::Core
