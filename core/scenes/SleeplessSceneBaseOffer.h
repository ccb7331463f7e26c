#pragma once
// SleeplessSceneBaseOffer: keeps the screen awake in the scenes of its list. On every switch to a
// different scene it sets the device's sleep timeout to never (a listed target) or to 60 seconds
// (any other); it always answers Skipped. Note that IsEmpty and IsValid also set the timeout.
#include "core/scenes/ISceneOffer.h"

namespace QEV::SceneManagement {

class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    static constexpr int sleep_timeout_seconds = 60;

    int priority() override { return 80; }
    std::optional<std::string> OfferScene() override { return std::nullopt; }
    bool IsEmpty() override;
    bool IsValid() override;
    OfferReply TryShow(std::string_view current_scene, std::string_view target_scene) override;

    virtual bool IsNeverSleepScreen() { return false; }
    virtual bool IsNotSleep(std::string_view target_scene);

    static void SetNeverSleep(bool never);
    static void SetSleepTimeout(bool never) { SetNeverSleep(never); }
};

} // namespace QEV::SceneManagement
