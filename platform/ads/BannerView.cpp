/*
 * Computes a banner's pixel rectangle and raises its events when it is switched on. Activation
 * picks a failure, an impression or silence from the behaviour mode and the owner's readiness,
 * then posts the result for a later delivery. The view and its manager are held weakly in between,
 * so either may be gone by then.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdsSdk.h"
#include "platform/ads/MediationManager.h"
#include "platform/engine/Screen.h"

#include <algorithm>

namespace Ads {

namespace {

struct SizeInPoints {
    int width { 0 }; // 0: the screen's width
    int height { 0 };
};

// Unset and Banner share the 320 by 50 result after the switch.
SizeInPoints PointsOf(BannerSize size)
{
    switch (size) {
    case BannerSize::Leaderboard: return { 728, 90 };
    case BannerSize::MediumRectangle: return { 300, 250 };
    case BannerSize::AdaptiveBanner:
    case BannerSize::SmartBanner: return { 0, 50 };
    case BannerSize::AdaptiveFullWidth: return { 0, 60 };
    case BannerSize::ThinBanner: return { 320, 32 };
    case BannerSize::Unset:
    case BannerSize::Banner: break;
    }
    return { 320, 50 };
}

} // namespace

BannerView::BannerView(std::weak_ptr<MediationManager> owner, BannerSize size)
    : _owner(std::move(owner))
    , _size(size)
{
}

// A view whose manager is gone reports not ready.
bool BannerView::IsReady() const
{
    auto owner = _owner.lock();
    return owner && owner->IsReady(AdKind::Banner);
}

PixelRect BannerView::RectInPixels() const
{
    const int screenWidth = Engine::Screen::Width();
    const int screenHeight = Engine::Screen::Height();
    // Points are 1/160 inch; a screen below 160 dpi still counts one pixel per point.
    const float scale = std::max(1.0f, Engine::Screen::Dpi() / 160.0f);
    const SizeInPoints points = PointsOf(_size);
    PixelRect rect;
    // At 320 dpi the scale is 2, so a 320 by 50 banner takes 640 by 100 pixels; a 728-point
    // leaderboard would need 1456 and is cut to 1080 on a screen that wide. Fractions are dropped.
    rect.width = points.width == 0 ? screenWidth : std::min(screenWidth, static_cast<int>(points.width * scale));
    rect.height = std::min(screenHeight, static_cast<int>(points.height * scale));
    switch (_position) {
    case BannerPosition::TopLeft:
    case BannerPosition::BottomLeft: rect.x = 0; break;
    case BannerPosition::TopRight:
    case BannerPosition::BottomRight: rect.x = screenWidth - rect.width; break;
    // Centred positions and Undefined: 640 pixels on a 1080 screen start at x 220.
    default: rect.x = (screenWidth - rect.width) / 2; break;
    }
    // Undefined is not among the top positions, so it is placed at the bottom centre.
    const bool top = _position == BannerPosition::TopCenter || _position == BannerPosition::TopLeft
        || _position == BannerPosition::TopRight;
    rect.y = top ? 0 : screenHeight - rect.height;
    return rect;
}

void BannerView::SetActive(bool active)
{
    const bool wasActive = _active;
    _active = active;
    // Events come from the change to active alone; repeating true or switching off raises nothing.
    if (!active || wasActive)
        return;
    const AdsBehaviour behaviour = AdsSdk::Behaviour();
    if (behaviour == AdsBehaviour::None)
        return;
    // Needs the view to be owned by a shared pointer; otherwise this is empty and the view's own
    // events are never raised.
    std::weak_ptr<BannerView> weak = weak_from_this();
    if (behaviour == AdsBehaviour::Fail || !IsReady()) {
        // The scripted failure takes priority, giving NoFill even when the manager is also not
        // ready.
        const BannerError error = behaviour == AdsBehaviour::Fail ? BannerError::NoFill : BannerError::NotReady;
        AdsSdk::Post([weak, error] {
            if (auto self = weak.lock())
                self->OnFailed.Invoke(*self, error);
        });
        return;
    }
    std::weak_ptr<MediationManager> owner = _owner;
    // The impression is counted now, when the capture is built, not at delivery, so the totals
    // grow even if the view is destroyed first.
    AdsSdk::Post([weak, owner, impression = AdsSdk::NextImpression(AdKind::Banner)] {
        if (auto self = weak.lock())
            self->OnImpression.Invoke(*self, impression);
        // Checked separately from the view, so the manager still hears of the revenue when the
        // banner has gone.
        if (auto manager = owner.lock())
            manager->OnRevenuePaid.Invoke(impression);
    });
}

} // namespace Ads
