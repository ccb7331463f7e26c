/*
 * Plays the scene between the ride and the cleaning through a chain of timed calls. Init prepares
 * the figures and the dirt, then starts two independent waits, one for the walk and one for the
 * fade. The walk schedules OnEndScene, while the fade ends in OnFadedIn, which raises
 * OnPassengersLeftBus. The dirt reaches the cleaning scene through Engine::Preferences, one pair
 * of keys per slot, so the key names must stay the same on both sides.
 */
#include "gameplay/ride/CutSceneController.h"

#include "gameplay/cleaning/Dirt.h"
#include "gameplay/ride/PassengerController.h"
#include "media/audio/AudioController.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/tween/Library.h"
#include "platform/tween/MoveTweens.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>
#include <string>

namespace DorloBus::Runner {

QEV::PlainEvent<void()> CutSceneController::OnPassengersLeftBus;

namespace {

constexpr int kLaughterCount = 4;
// The dirt types: litter 0 to 12, window dirt 13 to 17 (both included).
constexpr int kFirstLitterType = 0;
constexpr int kLastLitterType = 12;
constexpr int kFirstWindowType = 13;
constexpr int kLastWindowType = 17;

// Rolls one slot of the layout: shown (0) or clean (1), and its type; stores both.
void RollSpot(Dirt* spot, const std::string& shownKey, const std::string& typeKey, int firstType, int lastType)
{
    const int clean = Engine::Random::Range(0, 2);
    Engine::Preferences::SetInt(shownKey, clean);
    if (spot != nullptr)
        spot->GetSceneObject()->SetActive(clean == 0);
    // Range leaves out its upper bound, hence the + 1: window dirt rolls Range(13, 18) for 13 to
    // 17. The type is rolled and stored for clean or missing spots too, so both keys of the slot
    // belong to the same layout.
    const int type = Engine::Random::Range(firstType, lastType + 1);
    Engine::Preferences::SetInt(typeKey, type);
    if (spot != nullptr)
        spot->SetDirtType(type);
}

} // namespace

void CutSceneController::ResetStatics()
{
    OnPassengersLeftBus.Clear();
}

void CutSceneController::Init()
{
    // Only passengers who rode along: one figure per skin given out.
    const PassengerController* riders = _passengerController.Get();
    const int boarded = riders ? static_cast<int>(riders->passengersInBusSkins.size()) : 0;
    // The smallest limit wins: with number_game 6, a maximum of 4, 3 skins and 5 figures, the
    // clamp gives 4 and the count is 3. The inner max keeps the clamp's upper bound from falling
    // below 0, which std::clamp does not allow.
    _passengersCount = std::min({ std::clamp(Engine::Preferences::GetInt("number_game", 0), 0, std::max(_maxPassengersInBus, 0)),
        boarded, static_cast<int>(_passengers.size()) });
    _passengersInBus.assign(_passengers.begin(), _passengers.begin() + _passengersCount);
    for (int i = 0; i < _passengersCount; ++i) {
        Skeleton::SkeletonAnimation* figure = _passengersInBus[static_cast<size_t>(i)].Get();
        if (figure == nullptr)
            continue;
        figure->GetSceneObject()->SetActive(true);
        // riders cannot be null here: without a passenger controller the count is 0 and the loop
        // does not run.
        figure->SetSkin(riders->passengersInBusSkins[static_cast<size_t>(i)]);
    }

    SpawnDirtInBus();

    if (Engine::SceneObject* cutScene = _cutScene.Get())
        cutScene->SetActive(true);
    QEV::AudioController::PlaySound("Laughter" + std::to_string(Engine::Random::Range(1, kLaughterCount + 1)),
        QEV::StreamGroup::FX, 1.0f, false);

    // Killing the earlier waits lets a second Init start them afresh rather than run the walk or
    // the fade twice.
    _leaveBusCall.Kill();
    _leaveBusCall = Tween::Library::DelayedCall(*this, leaveBusDelay, [this] { PassengersLeaveBus(); });
    _fadeCall.Kill();
    _fadeCall = Tween::Library::DelayedCall(*this, fadeDelay, [this] { FadeIn(); });
}

void CutSceneController::SpawnDirtInBus()
{
    for (size_t i = 0; i < _earth.size(); ++i) {
        const std::string slot = std::to_string(i);
        RollSpot(_earth[i].Get(), "ea" + slot, "et" + slot, kFirstLitterType, kLastLitterType);
    }
    for (size_t i = 0; i < _window.size(); ++i) {
        const std::string slot = std::to_string(i);
        RollSpot(_window[i].Get(), "wa" + slot, "wt" + slot, kFirstWindowType, kLastWindowType);
    }
    // The cleaning scene pays the ride's earnings once per layout: it sets "CleanBusPaid" when it
    // pays, and a new layout means a new ride to pay for, however often that scene is reloaded.
    Engine::Preferences::DeleteKey("CleanBusPaid");
}

void CutSceneController::PassengersLeaveBus()
{
    for (Tween::TweenHandle& walk : _walks)
        walk.Kill();
    _walks.clear();
    for (const auto& handle : _passengersInBus) {
        Skeleton::SkeletonAnimation* figure = handle.Get();
        if (figure == nullptr)
            continue;
        // A figure without skeleton data still moves, only without the walk animation.
        if (figure->skeletonData())
            figure->animationState().SetAnimation(0, "Walk", true);
        Engine::Transform& body = *figure->GetTransform();
        _walks.push_back(Tween::MoveTweens::Move(body, body.position() + Engine::Vector3 { walkDistance, 0.0f, 0.0f }, walkDuration));
    }
    _endSceneCall.Kill();
    _endSceneCall = Tween::Library::DelayedCall(*this, endSceneDelay, [this] { OnEndScene.Invoke(); });
}

void CutSceneController::FadeIn()
{
    UI::Image* fade = _fade.Get();
    // Without a fade image the cut scene still hides and the event is still raised, only with no
    // darkening.
    if (fade == nullptr) {
        OnFadedIn();
        return;
    }
    _fadeTween.Kill();
    Engine::Handle<CutSceneController> self(this);
    _fadeTween = Tween::FadeTo(*fade, 1.0f, fadeDuration).OnComplete([self] {
        if (CutSceneController* controller = self.Get())
            controller->OnFadedIn();
    });
}

void CutSceneController::OnFadedIn()
{
    if (Engine::SceneObject* cutScene = _cutScene.Get())
        cutScene->SetActive(false);
    if (UI::Image* fade = _fade.Get()) {
        _fadeTween.Kill();
        _fadeTween = Tween::FadeTo(*fade, 0.0f, fadeDuration);
    }
    // Comes last, so that handlers find the cut scene already hidden and the fade starting to
    // clear.
    OnPassengersLeftBus.Invoke();
}

void CutSceneController::OnDisable() { _fadeTween.Kill(); }

} // namespace DorloBus::Runner
