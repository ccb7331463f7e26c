/*
 * Takes a piece of dirt from dirty to clean along one of two paths. Litter is captured by a touch,
 * follows the pointer and is cleaned by a trigger contact with the bin; window dirt is cleaned by
 * a call to Clean. Both set isClean before their fade starts, which blocks a second cleaning, and
 * both end in CleanFinish. Litter calls TestWin without waiting for its fade, window dirt only
 * after it.
 */
#include "gameplay/cleaning/Dirt.h"

#include "gameplay/cleaning/CleanBus.h"
#include "gameplay/cleaning/CleaningTweens.h"
#include "gameplay/cleaning/FollowPointer.h"
#include "media/audio/AudioController.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/gestures/TouchGestures.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/tween/TransformTweens.h"

#include <string>

namespace {

constexpr float kMoveBackSeconds = 0.1f;
constexpr float kDropFadeSeconds = 0.25f;
constexpr float kWipeFadeSeconds = 1.0f;
constexpr float kVisibleAlpha = 0.1f;

void PlayFx(const char* name) { QEV::AudioController::PlaySound(name, QEV::StreamGroup::FX, 1.0f, false); }

void RestartTimer()
{
    if (CleanBus* cleaning = CleanBus::Instance())
        cleaning->RestartTimer();
}

void TestWin()
{
    if (CleanBus* cleaning = CleanBus::Instance())
        cleaning->TestWin();
}

} // namespace

void Dirt::SetDirtType(int type)
{
    _type = type;
    ShowType();
}

void Dirt::ShowType()
{
    // The sign is tested before the cast, since -1 would turn into a huge index. An empty picture
    // list passes without a warning.
    if (_type >= 0 && static_cast<size_t>(_type) < _sprites.size()) {
        if (Engine::SpriteRenderer* sprite = _sprite.Get())
            sprite->SetSprite(_sprites[static_cast<size_t>(_type)]);
    } else if (!_sprites.empty()) {
        Engine::Log::Warning("Dirt '" + GetSceneObject()->name() + "': no picture for the dirt type "
            + std::to_string(_type) + "; the picture stays");
    }
}

void Dirt::OnStart() { ShowType(); }

void Dirt::OnEnable()
{
    Gestures::TouchGestures::TouchStart().Subscribe(this, &Dirt::OnTouchStart);
    Gestures::TouchGestures::TouchUp().Subscribe(this, &Dirt::OnTouchUp);
}

void Dirt::OnDisable()
{
    Gestures::TouchGestures::TouchStart().Unsubscribe(this, &Dirt::OnTouchStart);
    Gestures::TouchGestures::TouchUp().Unsubscribe(this, &Dirt::OnTouchUp);
}

void Dirt::OnFrame()
{
    if (isCaptured)
        Cleaning::FollowPointer(*GetTransform());
}

void Dirt::OnTouchStart(const Gestures::Gesture& gesture)
{
    if (gesture.pickedObject() != GetSceneObject() || isWindow())
        return;
    isCaptured = true;
    RestartTimer();
}

void Dirt::OnTouchUp(const Gestures::Gesture&)
{
    if (isCaptured)
        Release();
}

void Dirt::Release()
{
    isCaptured = false;
    if (!isClean)
        MoveBack();
    RestartTimer();
}

void Dirt::MoveBack()
{
    Cleaning::Stop(_moveTween);
    _moveTween = Tween::LocalMove(*GetTransform(), {}, kMoveBackSeconds).SetEase(Tween::Ease::InSine);
}

void Dirt::OnTriggerEnter(Engine::Collider2D& other)
{
    if (!isCaptured || isClean || !other.GetSceneObject()->CompareTag("Trash"))
        return;
    PlayFx("catch");
    // Must come before TestWin, which is called below while the sprite is still fading.
    isClean = true;
    if (Engine::SpriteRenderer* sprite = _sprite.Get()) {
        Cleaning::Stop(_fadeTween);
        _fadeTween = Cleaning::FadeSprite(*sprite, 0.0f, kDropFadeSeconds).OnComplete([self = Engine::Handle<Dirt>(this)] {
            if (Dirt* dirt = self.Get())
                dirt->CleanFinish();
        });
    } else {
        CleanFinish();
    }
    RestartTimer();
    TestWin();
}

void Dirt::Clean()
{
    Engine::SpriteRenderer* sprite = _sprite.Get();
    // The sponge calls this for litter too, so the type has to be checked here.
    if (sprite == nullptr || sprite->color().a < kVisibleAlpha || !isWindow() || isClean)
        return;
    PlayFx("wash");
    isClean = true;
    Cleaning::Stop(_fadeTween);
    // The target lies one below the current alpha: 1.0 fades to 0.0 and 0.6 heads for -0.4, so
    // either ends under the 0.1 that OnWipeFaded tests for.
    _fadeTween = Cleaning::FadeSprite(*sprite, sprite->color().a - 1.0f, kWipeFadeSeconds)
                     .OnComplete([self = Engine::Handle<Dirt>(this)] {
                         if (Dirt* dirt = self.Get())
                             dirt->OnWipeFaded();
                     });
}

void Dirt::OnWipeFaded()
{
    RestartTimer();
    const Engine::SpriteRenderer* faded = _sprite.Get();
    if (faded == nullptr || faded->color().a >= kVisibleAlpha)
        return;
    // Ends the trigger contacts of a spot that is already wiped.
    if (auto* collider = GetComponent<Engine::CircleCollider2D>())
        collider->SetEnabled(false);
    TestWin();
    CleanFinish();
}

void Dirt::CleanFinish()
{
    PlayFx("prosthesisC");
    // Litter may still be held when its fade ends, so the capture is dropped here; isClean is set
    // by then, so no slide back starts.
    Release();
    if (Engine::ParticleSystem* particles = _cleaned.Get())
        particles->Play();
}
