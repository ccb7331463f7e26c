#pragma once
// A scene offer: something that may step in while the screen is dark during a scene switch. The
// scene loader keeps the registered offers sorted by priority and asks them, highest first; the
// first answer other than Skipped ends the asking. Offers are shared: the loader's list holds
// them for as long as they stay registered.
#include "core/scenes/OfferReply.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace QEV {

using SceneNames = std::set<std::string>;

class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    // Nothing to offer in this game: the offer is then never registered.
    virtual bool IsEmpty() = 0;
    // May stay registered; an invalid offer is dropped when it is next asked.
    virtual bool IsValid() = 0;
    // Higher is asked first.
    virtual int priority() = 0;
    virtual OfferReply TryShow(std::string_view current_scene, std::string_view target_scene) = 0;
    // Scene names whose meaning depends on the offer; null when there are none.
    virtual const SceneNames* ScenesList() = 0;
    // The offer's own scene, or none.
    virtual std::optional<std::string> OfferScene() = 0;
};

} // namespace QEV
