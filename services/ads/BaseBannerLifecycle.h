#pragma once
// BaseBannerLifecycle: the rules that decide whether the one small banner shows, and where. It
// asks the active scene (IsVisibleOnScene, GetPositionOnScene), obeys forced commands (Show,
// Hide, SetPositionInternal) until the next screen fade begins, hides the banner while the screen
// fades, and competes with the other overlays as the lowest ordered view, so that any dialogue
// or full-screen ad hides it and it comes back when they go.
//
// Lifetime: AdsManager owns the current lifecycle. A lifecycle constructed with a previous one
// takes over from it: the previous one stops hearing fades, its state (visibleNow, shouldVisible,
// visibleByAPI, positionByAPI) and its place among the ordered views pass to the new one, which
// is then installed with AdsManager::SetBannerLifecycle and the previous one dropped. A lifecycle
// that is not the manager's own never shows the banner. It registers itself as a fade receiver
// and leaves the fade receivers and the ordered views when it is destroyed. Main thread only.
#include "core/services/IFadeCallbackReceiver.h"
#include "core/ui/IOrderedView.h"
#include "services/ads/AdsCodes.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace QEV::ADS::Core {

class BaseBannerLifecycle : public IFadeCallbackReceiver, public IOrderedView {
public:
    // visibleByAPI values.
    static constexpr uint8_t NotForced = 0;
    static constexpr uint8_t ForcedShown = 1;
    static constexpr uint8_t ForcedHidden = 2;

    BaseBannerLifecycle(const BaseBannerLifecycle&) = delete;
    BaseBannerLifecycle& operator=(const BaseBannerLifecycle&) = delete;
    ~BaseBannerLifecycle() override;

    // ---- Identity -----------------------------------------------------------------------------
    // A lifecycle of the very same run-time class.
    virtual bool Equals(const BaseBannerLifecycle* obj) const;
    virtual size_t GetHashCode() const;

    // ---- Fades and ordered views --------------------------------------------------------------
    // The forced commands end; the banner hides (or, for a position on fades, stays shown there).
    void OnScreenBeganToGetDark() override;
    // The scene's rule applies again.
    void OnScreenBecameFullyVisible() override;
    void OnVisibilityChanged(bool visible) override;

    // ---- Rules of a lifecycle -----------------------------------------------------------------
    virtual bool IsVisibleOnScene(std::string_view scene_name);
    // The order among the ordered views: the lowest there is.
    virtual int GetVisibleOrder() { return INT_MIN; }
    virtual BannerPosition GetPositionOnScene(std::string_view scene_name);
    // Undefined: hidden during fades.
    virtual BannerPosition GetPositionOnScreenFade() { return BannerPosition::Undefined; }
    virtual void OnPositionChanged(BannerPosition position) { (void)position; }

    // ---- Forced commands (until the next fade) ------------------------------------------------
    void Show();
    void Hide();
    void SetPositionInternal(BannerPosition position);
    // Ends both forced commands and applies the scene's rule.
    void RefreshForCurrentScene();
    // Applies the rules for the active scene (nothing while the screen fades).
    void RestoreImpression();

    // ---- Steps --------------------------------------------------------------------------------
    bool IsVisible() const { return visibleNow; }
    // Logs why when it answers false.
    bool IsVisible(std::string_view onScene);
    // The forced position, else the scene's (for a scene name), else the view's current one.
    BannerPosition GetPosition(std::optional<std::string_view> onScene);
    // Logs why when it answers false.
    bool IsAllowedToShow();
    void ShowInternal();
    void HideInternal();
    void SetPositionNative(BannerPosition position);

    // ---- State --------------------------------------------------------------------------------
    // NotForced, ForcedShown or ForcedHidden.
    uint8_t visibleByAPI { NotForced };
    // Undefined: none forced.
    BannerPosition positionByAPI { BannerPosition::Undefined };
    // The banner is shown now by this lifecycle.
    bool visibleNow { false };
    // This lifecycle wants the banner shown (it asked the ordered views for a place).
    bool shouldVisible { false };
    // A fade runs: from its start until the screen is fully visible again.
    bool screenIsFaded { false };

protected:
    // Takes over from the previous lifecycle when one is given.
    explicit BaseBannerLifecycle(BaseBannerLifecycle* previous);

private:
    void TakeOver(BaseBannerLifecycle& previous);
};

} // namespace QEV::ADS::Core
