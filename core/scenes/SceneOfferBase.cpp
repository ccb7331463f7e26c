/*
 * Decides whether an offer may take over a scene switch, and where the game goes once the offer is
 * finished. SceneLoaderBase::CheckAllOffers calls TryShow during a switch, which checks the
 * scenes, the interval and the network before it lets OnShow act and redirects the target.
 * OnComplete later restarts the interval and has CompleteOffer either inform the running
 * transition or start a new switch.
 */
#include "core/scenes/SceneOfferBase.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/scenes/TransitionHandler.h"
#include "core/utility/EditorBridge.h"
#include "core/utility/Utils.h"
#include "platform/engine/NetworkReachability.h"
#include "platform/engine/Time.h"

#include <typeinfo>

namespace QEV::SceneManagement {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

std::string SceneOfferBase::target_scene() const { return SceneLoaderBase::GetTargetSceneName(); }

// The loader leaves out offers for which this is true, both at initialization and in AddOffer.
bool SceneOfferBase::IsEmpty()
{
    if (IsInvalidScenesList(ScenesList()))
        return true;
    return IsInvalidOfferScene(OfferScene());
}

bool SceneOfferBase::IsInvalidOfferScene(const std::optional<std::string>& scene)
{
    if (!scene || scene->empty() || *scene == SceneLoaderBase::none_scene)
        return true;
    return !SceneExistInBuild(*scene);
}

bool SceneOfferBase::SceneExistInBuild(std::string_view scene)
{
    // In the editor outside play mode each scene counts as present, so the build list is not
    // consulted and no error is logged.
    if (Utils::isEditor() && !Utility::EditorBridge::isPlaying())
        return true;
    bool exists = Engine::SceneManager::IsSceneInBuild(scene);
    if (!exists && Utils::isEditor()) {
        QEVDebugExtensions::Error(QEVDebug::SceneLoader, Utils::ShortTypeName(typeid(*this)) + ": scene "
                + std::string(scene) + " in build not found and offer logic is disabled.");
    }
    return exists;
}

// Needs a network connection and the current scene, not the target, in the offer's scene list. A
// null list means that the offer is not shown anywhere.
bool SceneOfferBase::CanBeShown(std::string_view current_scene)
{
    if (Engine::Network::InternetReachability() == Engine::NetworkReachability::NotReachable)
        return false;
    const SceneNames* scenes = ScenesList();
    return scenes && scenes->contains(std::string(current_scene));
}

bool SceneOfferBase::IsDelayShowPassed(std::string_view current_scene)
{
    // Strictly greater: with a last show at 100 and an interval of 60, the offer is still held
    // back at 160 and allowed just after it. The time is taken in OnComplete, so the interval runs
    // from the end of the offer.
    return Engine::Time::time() > static_cast<double>(last_show_time) + Interval(current_scene);
}

OfferReply SceneOfferBase::TryShow(std::string_view current, std::string_view target)
{
    std::optional<std::string> own = OfferScene();
    std::string ownScene = own.value_or(std::string());
    // A direct switch to the offer's own scene would make the offer displace itself, so it is
    // reported and skipped.
    if (own && target == ownScene) {
        QEVDebugExtensions::Error(QEVDebug::SceneLoader, "You can't call transition to " + ownScene
                + "! You must configure offer handler in CustomSettings scripts.");
        return OfferReply::Skipped;
    }
    // Also skipped when the player is already in the offer's scene or, unless allowOnSameScene is
    // set, when the switch reloads the current scene.
    if ((own && current == ownScene) || (!allowOnSameScene && current == target))
        return OfferReply::Skipped;
    if (!IsDelayShowPassed(current) || !CanBeShown(current))
        return OfferReply::Skipped;
    // Called last because it may have effects; the checks above must all have passed. A Skipped
    // answer leaves the target untouched.
    OfferReply reply = OnShow(current);
    if (reply == OfferReply::Skipped)
        return OfferReply::Skipped;
    SceneLoaderBase::SetTargetScene(ownScene);
    return reply;
}

void SceneOfferBase::OnComplete()
{
    // Stamped before the offer is completed, since completing it may start a switch whose offer
    // check has to see the new time.
    last_show_time = static_cast<float>(Engine::Time::time());
    SceneOfferExtension::CompleteOffer(this);
    OnClose();
}

void SceneOfferExtension::CompleteOffer(ISceneOffer* offer)
{
    if (SceneLoaderBase::IsLoadingLevel()) {
        // The local shared pointer keeps the transition alive through the call, even if the call
        // ends the transition and the loader releases it.
        if (auto transition = SceneLoaderBase::GetTransitionHandler())
            transition->CompleteOffer(offer);
        return;
    }
    std::string scene = SceneLoaderBase::GetSuspendedSceneName();
    QEVDebugExtensions::Log(QEVDebug::SceneLoader, "Complete Offer and continue load: " + scene);
    // With Level1 suspended the game goes on to Level1; with nothing suspended and Menu as the
    // previous scene it returns to Menu; if that is "None" too, it goes to the settings' first
    // scene.
    if (scene.empty() || scene == SceneLoaderBase::none_scene) {
        // Nothing was displaced: go back where the player came from, else to the first scene.
        scene = SceneLoaderBase::GetPreviousSceneName();
        if (scene.empty() || scene == SceneLoaderBase::none_scene)
            scene = SceneLoaderBase::first_scene();
    }
    SceneLoaderBase::SwitchToScene(scene, -1.0f);
}

} // namespace QEV::SceneManagement
