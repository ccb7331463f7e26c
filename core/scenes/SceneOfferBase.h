#pragma once
// SceneOfferBase: the common base of scene offers that show a scene of their own before the real
// target (the rate-me scene). It shows at most once per interval (65 s of scaled game time from
// the end of the last show), only after the scenes of its list, never when the switch leaves its
// own scene, and only with an internet connection. When it shows, it redirects the running switch
// to its scene; OnComplete hands control back (SceneOfferExtension::CompleteOffer).
#include "core/scenes/ISceneOffer.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace QEV::SceneManagement {

class SceneOfferBase : public ISceneOffer, public std::enable_shared_from_this<SceneOfferBase> {
public:
    static constexpr float default_interval = 65.0f;

    // The scene loader's current target.
    std::string target_scene() const;

    bool IsValid() override { return true; }
    bool IsEmpty() override;
    OfferReply TryShow(std::string_view current_scene, std::string_view target_scene) override;

    static bool IsInvalidScenesList(const SceneNames* scenes) { return !scenes || scenes->empty(); }
    bool IsInvalidOfferScene(const std::optional<std::string>& scene);
    bool SceneExistInBuild(std::string_view scene);

    virtual bool CanBeShown(std::string_view current_scene);
    virtual float Interval(std::string_view) { return default_interval; }
    bool IsDelayShowPassed(std::string_view current_scene);
    virtual OfferReply OnShow(std::string_view) { return OfferReply::ShownNoAds; }
    // The offer's scene is finished: records the show time, hands control back, then OnClose.
    virtual void OnComplete();
    virtual OfferReply OnClose() { return OfferReply::Skipped; }

    float last_show_time { std::numeric_limits<float>::lowest() };
    bool allowOnSameScene { false };
};

// Hands a finished offer back to the scene switch.
class SceneOfferExtension {
public:
    SceneOfferExtension() = delete;
    // Inside a switch: the running transition's CompleteOffer. Outside: a new switch to the
    // suspended scene, or, when no scene was displaced (the offer scene was entered directly), to
    // the previous scene, else the first scene.
    static void CompleteOffer(ISceneOffer* offer);
};

} // namespace QEV::SceneManagement
