/*
 * Turns scene rules, forced commands and fades into switching the banner on or off.
 * RestoreImpression checks the active scene, sets the position and calls ShowInternal, which only
 * asks for a place among the ordered views; the banner is switched on when OnVisibilityChanged
 * reports that place as visible. HideInternal switches it off directly. Commands given during a
 * fade are only recorded, and OnScreenBecameFullyVisible applies them through RestoreImpression.
 */
#include "services/ads/BaseBannerLifecycle.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/services/ServiceFade.h"
#include "core/ui/OrderedViewsManager.h"
#include "core/utility/EnumNames.h"
#include "platform/ads/BannerView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "services/ads/AdsManager.h"

#include <string>
#include <typeinfo>

namespace QEV::ADS::Core {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

namespace {

std::string ActiveSceneName()
{
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

void Info(std::string_view message) { QEVDebugExtensions::Log(QEVDebug::ADS, message); }

} // namespace

// ---- Construction --------------------------------------------------------------------------

BaseBannerLifecycle::BaseBannerLifecycle(BaseBannerLifecycle* previous)
{
    positionByAPI = BannerPosition::Undefined;
    if (previous)
        TakeOver(*previous);
    // Comes after the take-over has removed the previous receiver, so the two are not registered
    // together.
    ServiceFade::AddReceiver(this);
}

void BaseBannerLifecycle::TakeOver(BaseBannerLifecycle& previous)
{
    ServiceFade::RemoveReceiver(&previous);
    // Copied before AddView below, because OnVisibilityChanged compares against these flags: a
    // banner already shown is not switched on a second time.
    visibleNow = previous.visibleNow;
    shouldVisible = previous.shouldVisible;
    visibleByAPI = previous.visibleByAPI;
    positionByAPI = previous.positionByAPI;
    // The previous one is about to be dropped: its place among the ordered views becomes ours,
    // so that dialogues and full-screen ads go on hiding the banner.
    int order = 0;
    // Reuses the recorded order, since GetVisibleOrder called during construction would run the
    // base version and not a subclass's override.
    if (OrderedViewsManager::TryGetOrder(&previous, order)) {
        OrderedViewsManager::RemoveView(&previous);
        OrderedViewsManager::AddView(this, order);
    }
}

// Both registries hold raw pointers to this object, so it must leave them here. After a take-over
// its ordered place is already gone, hence the check. The banner itself is not switched off, as a
// successor may be showing it.
BaseBannerLifecycle::~BaseBannerLifecycle()
{
    ServiceFade::RemoveReceiver(this);
    int order = 0;
    if (OrderedViewsManager::TryGetOrder(this, order))
        OrderedViewsManager::RemoveView(this);
}

// ---- Identity ------------------------------------------------------------------------------

bool BaseBannerLifecycle::Equals(const BaseBannerLifecycle* obj) const { return obj && typeid(*obj) == typeid(*this); }

// Uses the same run-time type as Equals, so lifecycles that compare equal also hash equal.
size_t BaseBannerLifecycle::GetHashCode() const { return typeid(*this).hash_code(); }

// ---- Rules ---------------------------------------------------------------------------------

bool BaseBannerLifecycle::IsVisibleOnScene(std::string_view) { return true; }

BannerPosition BaseBannerLifecycle::GetPositionOnScene(std::string_view) { return BannerPosition::BottomCenter; }

// A forced command outranks the scene: ForcedShown answers true even on "InitScene", and
// ForcedHidden answers false without asking IsVisibleOnScene.
bool BaseBannerLifecycle::IsVisible(std::string_view onScene)
{
    if (visibleByAPI == ForcedShown || (visibleByAPI == NotForced && onScene != "InitScene" && IsVisibleOnScene(onScene)))
        return true;
    if (visibleByAPI != NotForced)
        Info("Banner not visible: lifecycle is overridden until end of scene.");
    else
        Info("Banner not visible: Scene " + std::string(onScene) + " in lifecycle black list");
    return false;
}

BannerPosition BaseBannerLifecycle::GetPosition(std::optional<std::string_view> onScene)
{
    if (positionByAPI != BannerPosition::Undefined)
        return positionByAPI;
    if (onScene)
        return GetPositionOnScene(*onScene);
    return AdsManager::GetAdPos();
}

bool BaseBannerLifecycle::IsAllowedToShow()
{
    const BaseBannerLifecycle* installed = AdsManager::bannerLifecycle();
    if (!installed) {
        QEVDebugExtensions::Warning(QEVDebug::ADS, "Banner not visible: Banner Lifecycle not found");
        return false;
    }
    // A lifecycle that is not the installed one is refused without a log line.
    if (installed != this)
        return false;
    if (!Engine::Application::IsEditor() && !Engine::Application::IsMobile()) {
        Info("Banner not visible: current runtime platform not supported!");
        return false;
    }
    if (!AdsManager::bannerView()) {
        Info("Banner not visible: the banner view of the ads SDK is not created yet");
        return false;
    }
    // The SDK stand-in has no banner component of its own that a scene could hold.
    return true;
}

// ---- Showing and hiding --------------------------------------------------------------------

void BaseBannerLifecycle::ShowInternal()
{
    // Set before AddView, because OnVisibilityChanged ignores calls while it is false. It stays
    // true when showing is not allowed yet, but no place is requested until ShowInternal runs
    // again.
    shouldVisible = true;
    if (IsAllowedToShow())
        OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal()
{
    // Both flags are cleared before RemoveView, so a visibility callback caused by the removal is
    // ignored; that is why the banner is then switched off explicitly.
    visibleNow = false;
    shouldVisible = false;
    OrderedViewsManager::RemoveView(this);
    AdsManager::SetBannerActiveInternal(false);
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible)
{
    if (!shouldVisible || visibleNow == visible)
        return;
    // Returns before visibleNow changes, so a later call with the same value is not taken for a
    // repeat.
    if (!AdsManager::bannerView()) {
        QEVDebugExtensions::Warning(QEVDebug::ADS, "Banner requested to show, but the banner view of the ads SDK is not created yet");
        return;
    }
    visibleNow = visible;
    Info(visible ? "Banner visible: ask the banner view of the ads SDK to show" : "Banner not visible: found view with higher order");
    AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::SetPositionNative(BannerPosition position)
{
    if (const auto& view = AdsManager::bannerView())
        view->SetPosition(ToSdk(position));
    // A throwing override must not keep RestoreImpression from going on to ShowInternal.
    try {
        OnPositionChanged(position);
    } catch (...) {
        QEVDebugExtensions::LogCurrentException(QEVDebug::ADS, "On position changed");
    }
}

void BaseBannerLifecycle::RestoreImpression()
{
    if (screenIsFaded)
        return;
    const std::string scene = ActiveSceneName();
    if (!IsVisible(scene)) {
        HideInternal();
        return;
    }
    const BannerPosition position = GetPosition(std::string_view(scene));
    Info("Banner can be visible with position " + EnumNames::ToString(position));
    // The position is set before showing, so the banner does not appear at its old place first.
    SetPositionNative(position);
    ShowInternal();
}

void BaseBannerLifecycle::RefreshForCurrentScene()
{
    visibleByAPI = NotForced;
    positionByAPI = BannerPosition::Undefined;
    RestoreImpression();
}

// ---- Forced commands -----------------------------------------------------------------------

void BaseBannerLifecycle::Show()
{
    // Skips the scene's rule, but ShowInternal still applies IsAllowedToShow.
    visibleByAPI = ForcedShown;
    Info("Force show banner until end of scene");
    if (!screenIsFaded)
        ShowInternal();
}

void BaseBannerLifecycle::Hide()
{
    visibleByAPI = ForcedHidden;
    Info("Force hide banner until end of scene");
    if (!screenIsFaded)
        HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(BannerPosition position)
{
    positionByAPI = position;
    Info("Force change banner position to " + EnumNames::ToString(position) + " until end of scene");
    if (!screenIsFaded)
        SetPositionNative(position);
}

// ---- Fades ---------------------------------------------------------------------------------

void BaseBannerLifecycle::OnScreenBeganToGetDark()
{
    // Forced commands are dropped when the fade starts, not when it ends, so one given while the
    // screen is dark survives into the new scene.
    visibleByAPI = NotForced;
    screenIsFaded = true;
    positionByAPI = BannerPosition::Undefined;
    const BannerPosition position = GetPositionOnScreenFade();
    if (position == BannerPosition::Undefined) {
        Info("Banner Hidden on screen began to get dark");
        // Not Hide, which would record ForcedHidden and keep the banner off after the fade.
        HideInternal();
        return;
    }
    // A lifecycle that keeps the banner during fades (none does so far); visibleNow stays as it is.
    if (IsAllowedToShow()) {
        // The view cannot be null here, as IsAllowedToShow has just checked it. OnPositionChanged
        // is not called on this path.
        AdsManager::bannerView()->SetPosition(ToSdk(position));
        AdsManager::SetBannerActiveInternal(true);
    }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible()
{
    // Must be cleared first, or RestoreImpression would return at once.
    screenIsFaded = false;
    RestoreImpression();
}

} // namespace QEV::ADS::Core
