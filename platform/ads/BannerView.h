#pragma once
// A banner view of the ads mediation stand-in, one per size and manager. It has a position, a
// size code, a rectangle in screen pixels and an active flag. Activating it (false to true) asks
// for a banner: in the Fill and Stuck behaviours a ready view raises its impression (and the
// manager's revenue event), an unready one its failure with NotReady; in Fail it raises its
// failure with NoFill; in None it stays silent. Events come through the frame loop (AdsSdk).
// Made and owned by its MediationManager; main thread only.
#include "platform/ads/AdTypes.h"
#include "platform/engine/CallbackList.h"

#include <memory>

namespace Ads {

class MediationManager;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::weak_ptr<MediationManager> owner, BannerSize size);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // ---- What the game calls --------------------------------------------------------------------
    bool IsReady() const;
    BannerSize Size() const { return _size; }
    BannerPosition Position() const { return _position; }
    void SetPosition(BannerPosition position) { _position = position; }
    // Where the banner stands on the current screen; Undefined places it bottom centre.
    PixelRect RectInPixels() const;
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    // ---- Events ---------------------------------------------------------------------------------
    Engine::CallbackList<BannerView&, const ImpressionData&> OnImpression { "Ads: banner impression" };
    Engine::CallbackList<BannerView&, BannerError> OnFailed { "Ads: banner failed" };

private:
    std::weak_ptr<MediationManager> _owner;
    BannerSize _size { BannerSize::Banner };
    BannerPosition _position { BannerPosition::BottomCenter };
    bool _active { false };
};

} // namespace Ads
