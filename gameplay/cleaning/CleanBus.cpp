/*
 * Runs the bus cleaning from the slide-in of the bin and the bar to the count of the earned money.
 * OnStart restores the dirt from the preferences and calls TestWin, which recounts the items, sets
 * the bar, swaps the bin for the sponge once the litter is clean and, on the first full clean,
 * pays out and schedules the end. The end is a chain: StartEnd, ShowCutScene, ShowButtons and
 * CountUp each lead to the next by a tween or a delay. Meanwhile OnFrame drives the idle hint
 * through _timer and isPauseTutorial.
 */
#include "gameplay/cleaning/CleanBus.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/services/NextFrameCall.h"
#include "gameplay/GameplayReset.h"
#include "gameplay/cleaning/CleaningTweens.h"
#include "gameplay/cleaning/Dirt.h"
#include "gameplay/cleaning/SpongeTool.h"
#include "media/audio/AudioController.h"
#include "media/audio/AudioControllerBase.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/tween/Library.h"
#include "platform/tween/TransformTweens.h"
#include "shell/effects/Congratulations.h"

#include <cmath>
#include <string>

namespace {

using QEV::Utility::QEVDebug;
using QEV::Utility::QEVDebugExtensions;

// Start: the bin and the bar come in.
constexpr float kTrashShownX = 140.0f;
constexpr float kBarShownY = 5.5f;
constexpr float kSlideSeconds = 1.0f;
// Litter clean: the bin leaves and the sponge comes.
constexpr float kSwapDelaySeconds = 1.0f;
constexpr float kTrashHiddenX = -100.0f;
constexpr float kSpongeShownX = -146.0f;
// The end.
constexpr float kEndDelaySeconds = 1.0f;
constexpr float kBarHiddenY = 6.5f;
constexpr float kFadeSeconds = 1.0f;
constexpr float kCutSceneFadeAlpha = 0.3f;
constexpr float kNextAfterDoubleSeconds = 5.0f;
constexpr float kVoiceDelaySeconds = 2.0f;
constexpr float kCountUpDelaySeconds = 3.0f;
constexpr float kPopScale = 0.9f;
constexpr float kPopSeconds = 0.25f;
constexpr float kCountUpStepSeconds = 0.01f;
// The idle hint.
constexpr float kHintPulseSeconds = 0.4f;
// Counts single legs of the yoyo: out, back, out, back, 1.6 s in all. An even number ends at the
// starting scale, so the pause after it shows the item at its normal size.
constexpr int kHintPulseLoops = 4;
constexpr float kHintPauseSeconds = 2.0f;

// Null when the object is gone or carries no Dirt. Callers rely on this: after a non-null result
// they use the handle without checking it again.
Dirt* DirtOf(const Engine::Handle<Engine::SceneObject>& item)
{
    Engine::SceneObject* object = item.Get();
    return object ? object->GetComponent<Dirt>() : nullptr;
}

void SetActive(const Engine::Handle<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(active);
}

} // namespace

void CleanBus::ResetStatics() { _instance = nullptr; }

// Maps the clean share to a fill from 0.025 to 1, so the bar shows a sliver before anything is
// clean. With 2 of 4 items clean: 0.975 / 4 * 2 + 0.025 = 0.5125.
float CleanBus::ProgressFill(int count, int clean)
{
    // Without items there is nothing to divide by, and the bar counts as full.
    if (count <= 0)
        return 1.0f;
    return 0.975f / static_cast<float>(count) * static_cast<float>(clean) + 0.025f;
}

void CleanBus::OnCreate()
{
    QEV::RegisterGameplayResetHandler();
    if (!_instance)
        _instance = this;
    for (const auto& cutScene : _cutScenes)
        SetActive(cutScene, false);
}

void CleanBus::OnStart()
{
    if (Engine::Transform* trash = _trashPoint.Get())
        Tween::LocalMoveX(*trash, kTrashShownX, kSlideSeconds);
    if (Engine::Transform* bar = _progresBarPoint.Get()) {
        Cleaning::Stop(_barTween);
        _barTween = Tween::MoveY(*bar, kBarShownY, kSlideSeconds);
    }
    QEV::Audio::AudioControllerBase::PlayMusic("Music6", 1.0f, true);
    QEV::Audio::AudioControllerBase::PlayVoice("m-25");
    // The layout has to be read before TestWin, because Count skips inactive items and would miss
    // dirt that is not switched on yet.
    ReadDirtLayout();
    TestWin();
    // Only litter goes into the hint's list; window dirt is never pulsed.
    for (const auto& item : _earth) {
        const Dirt* dirt = DirtOf(item);
        if (dirt && item->ActiveSelf() && !dirt->isClean)
            _activeDirt.push_back(item);
    }
}

void CleanBus::ReadDirtLayout()
{
    // A key that was never written reads 0: the slot is present, with type 0.
    auto read = [](const std::vector<Engine::Handle<Engine::SceneObject>>& items, const char* activeKey,
                    const char* typeKey) {
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string slot = std::to_string(i);
            // Any other value leaves the item as the scene has it; nothing is switched off here.
            if (Engine::Preferences::GetInt(activeKey + slot) == 0)
                SetActive(items[i], true);
            if (Dirt* dirt = DirtOf(items[i]))
                dirt->SetDirtType(Engine::Preferences::GetInt(typeKey + slot));
        }
    };
    read(_earth, "ea", "et");
    read(_window, "wa", "wt");
}

// Adds to count and clean instead of setting them, so two calls can share one total. Returns true
// when no active item is dirty, which includes an empty list.
bool CleanBus::Count(const std::vector<Engine::Handle<Engine::SceneObject>>& items, int& count, int& clean)
{
    bool allClean = true;
    for (const auto& item : items) {
        const Dirt* dirt = DirtOf(item);
        // Items that are gone or inactive neither add to the total nor hold back the result.
        if (dirt == nullptr || !item->ActiveSelf())
            continue;
        ++count;
        if (dirt->isClean)
            ++clean;
        else
            allClean = false;
    }
    return allClean;
}

void CleanBus::TestWin()
{
    int count = 0;
    int clean = 0;
    if (Count(_earth, count, clean))
        Tween::Library::DelayedCall(this, kSwapDelaySeconds, [this] { BringSponge(); }, true);
    // The windows join the litter in the same totals, so 3 of 5 litter items and 1 of 3 window
    // items give 4 of 8. The result is not needed: only the litter decides when the sponge comes.
    Count(_window, count, clean);
    if (UI::Image* bar = _progres.Get())
        bar->SetFillAmount(ProgressFill(count, clean));
    // Also true with no dirt at all (0 of 0), so such a bus goes straight to the end. The flag
    // lets the payment and the end be scheduled only once, however often TestWin runs.
    if (clean == count && _isFirstWin) {
        _isFirstWin = false;
        QEVDebugExtensions::Log(QEVDebug::Game, "CleanBus: the bus is clean");
        PayOut();
        Tween::Library::DelayedCall(this, kEndDelaySeconds, [this] { StartEnd(); }, true);
    }
}

void CleanBus::PayOut()
{
    using Engine::Preferences;
    // _isFirstWin only guards this object. The stored mark also stops a second payment when the
    // same layout is loaded again.
    if (Preferences::GetInt(PaidKey) == 1) {
        QEVDebugExtensions::Log(QEVDebug::Game, "CleanBus: this dirt layout has been paid already");
        return;
    }
    const int earned = Preferences::GetInt("posible_money");
    const int money = Preferences::GetInt("money") + earned;
    const int ride = Preferences::GetInt("number_game") + 1;
    Preferences::SetInt("money", money);
    Preferences::SetInt("number_game", ride);
    // Set together with the money and ahead of the save request, so that the mark and the sum it
    // stands for go into the same save.
    Preferences::SetInt(PaidKey, 1);
    QEV::NextFrameCall::SavePrefs();
    QEVDebugExtensions::Log(QEVDebug::Game, "CleanBus: paid " + std::to_string(earned) + " coins (money "
        + std::to_string(money) + "), number_game " + std::to_string(ride));
}

void CleanBus::BringSponge()
{
    if (Engine::Transform* trash = _trashPoint.Get())
        Tween::LocalMoveX(*trash, kTrashHiddenX, kSlideSeconds);
    if (Engine::Transform* holder = _spongePoint.Get()) {
        // The sponge starts its scale animation only after the slide has ended. The callback holds
        // a handle, not a bare pointer, because this object may be gone by then.
        Tween::LocalMoveX(*holder, kSpongeShownX, kSlideSeconds).OnComplete([self = Engine::Handle<CleanBus>(this)] {
            if (CleanBus* cleaning = self.Get()) {
                if (SpongeTool* sponge = cleaning->Sponge())
                    sponge->AnimateScale();
            }
        });
    }
}

SpongeTool* CleanBus::Sponge() const
{
    const Engine::SpriteRenderer* sponge = _sponge.Get();
    return sponge ? sponge->GetComponent<SpongeTool>() : nullptr;
}

// Starts the idle wait afresh and lets ScaleDirt give another hint once _timeToStartScale seconds
// have passed.
void CleanBus::RestartTimer()
{
    _timer = 0.0f;
    isPauseTutorial = false;
}

void CleanBus::OnFrame()
{
    _timer += Engine::Time::deltaTime();
    ScaleDirt();
}

void CleanBus::ScaleDirt()
{
    // Drops items that are gone or cleaned, so that the front of the list is the next one to point
    // at.
    std::erase_if(_activeDirt, [](const Engine::Handle<Engine::SceneObject>& item) {
        const Dirt* dirt = DirtOf(item);
        return dirt == nullptr || (item->ActiveSelf() && dirt->isClean);
    });
    if (_activeDirt.empty() || _timer < _timeToStartScale || isPauseTutorial)
        return;
    // Set before the sequence is built; otherwise every following frame would start one more
    // endless hint on the same item.
    isPauseTutorial = true;
    // Not kept: it pulses until its item is gone with the scene.
    Engine::Transform& first = *_activeDirt.front()->GetTransform();
    Tween::SequenceHandle hint = Tween::Library::Sequence();
    hint.SetLink(GetObjectId());
    hint.Append(Tween::ScaleTo(first, _scaleVector, kHintPulseSeconds).SetLoops(kHintPulseLoops, Tween::LoopType::Yoyo))
        .AppendInterval(kHintPauseSeconds)
        .SetLoops(-1);
}

void CleanBus::StartEnd()
{
    if (SpongeTool* sponge = Sponge())
        sponge->MoveBack();
    if (Engine::Transform* bar = _progresBarPoint.Get()) {
        // A slide-in that is still running would pull the bar against the slide-out.
        Cleaning::Stop(_barTween);
        _barTween = Tween::MoveY(*bar, kBarHiddenY, kSlideSeconds);
    }
    _timer = 0.0f;
    // Keeps new hints from starting during the end, whatever the timer reaches.
    isPauseTutorial = true;
    Engine::SpriteRenderer* fade = _fade.Get();
    if (fade == nullptr) {
        ShowCutScene();
        return;
    }
    Cleaning::Stop(_fadeTween);
    // The cut scene is switched on only when the fade sprite has reached full alpha, so the change
    // happens behind it. Without a fade sprite the chain goes on at once.
    _fadeTween = Cleaning::FadeSprite(*fade, 1.0f, kFadeSeconds).OnComplete([self = Engine::Handle<CleanBus>(this)] {
        if (CleanBus* cleaning = self.Get())
            cleaning->ShowCutScene();
    });
}

void CleanBus::ShowCutScene()
{
    SetActive(_cutSceneParent, true);
    // A key that was never written gives 0 and so the first cut scene. The sign is tested before
    // the cast, since a negative index would turn into a huge size_t.
    const int location = Engine::Preferences::GetInt("LocationIndex");
    if (location >= 0 && static_cast<size_t>(location) < _cutScenes.size())
        SetActive(_cutScenes[static_cast<size_t>(location)], true);
    else
        QEVDebugExtensions::Warning(QEVDebug::Game, "CleanBus: no cut scene for the location index " + std::to_string(location)
            + " (the scene has " + std::to_string(_cutScenes.size()) + "); none is shown");
    Engine::SpriteRenderer* fade = _fade.Get();
    if (fade == nullptr) {
        ShowButtons();
        return;
    }
    Cleaning::Stop(_fadeTween);
    _fadeTween = Cleaning::FadeSprite(*fade, kCutSceneFadeAlpha, kFadeSeconds).OnComplete([self = Engine::Handle<CleanBus>(this)] {
        if (CleanBus* cleaning = self.Get())
            cleaning->ShowButtons();
    });
}

void CleanBus::ShowButtons()
{
    QEVStudio::Congratulations::Show();
    // With a double button the next button follows 5 s later; without one it comes at once, so the
    // player can always go on.
    if (_double.Get()) {
        SetActive(_double, true);
        Tween::Library::DelayedCall(this, kNextAfterDoubleSeconds, [this] { SetActive(_next, true); }, true);
    } else {
        SetActive(_next, true);
    }
    Tween::Library::DelayedCall(this, kVoiceDelaySeconds, [] {
        QEV::AudioController::Release(QEV::StreamGroup::VOICE);
        QEV::Audio::AudioControllerBase::PlayVoice("dl-47");
    }, true);
    Tween::Library::DelayedCall(this, kCountUpDelaySeconds, [this] {
        Engine::SceneObject* pop = _congratulation.Get();
        // The pop is optional: with it the count starts about 3.25 s after the buttons, without it
        // after 3 s.
        if (pop == nullptr) {
            CountUp();
            return;
        }
        Tween::ScaleTo(*pop->GetTransform(), kPopScale, kPopSeconds).OnComplete([self = Engine::Handle<CleanBus>(this)] {
            if (CleanBus* cleaning = self.Get())
                cleaning->CountUp();
        });
    }, true);
}

void CleanBus::CountUp()
{
    // Step k (1 to n + 1) shows the number k - 1, one step every 0.01 s of real time.
    const int earned = Engine::Preferences::GetInt("posible_money");
    // The extra step is for the number 0. Earning 3 gives 4 steps in 0.04 s, showing 0, 1, 2, 3. A
    // negative sum gets one step that shows nothing, because its number stays below 0.
    const int steps = earned < 0 ? 1 : earned + 1;
    _shownMoney = -1;
    Cleaning::Stop(_countUp);
    _countUp = Tween::Library::Value(this, 0.0f, static_cast<float>(steps), kCountUpStepSeconds * static_cast<float>(steps),
        [this, earned](float step) {
            // Below step 1 the number is -1 and nothing is written. A long frame may skip numbers,
            // but the last step still lands on the earned sum.
            const int number = std::min(static_cast<int>(std::floor(step)) - 1, earned);
            UI::Text* text = _money.Get();
            if (number < 0 || number == _shownMoney || text == nullptr)
                return;
            _shownMoney = number;
            text->SetText(std::to_string(number));
        })
        .SetEase(Tween::Ease::Linear)
        .SetUpdate(true);
}
