/*
 * Drags the sponge and passes its trigger contacts on to the dirt it meets. The isCaptured flag,
 * set by a touch start and cleared by a touch up on the sponge, gates following the pointer,
 * wiping and stopping the particles. The three kept tweens move or scale the same transform, so a
 * grab stops them all before it starts its own.
 */
#include "gameplay/cleaning/SpongeTool.h"

#include "gameplay/cleaning/CleanBus.h"
#include "gameplay/cleaning/CleaningTweens.h"
#include "gameplay/cleaning/Dirt.h"
#include "gameplay/cleaning/FollowPointer.h"
#include "platform/engine/SceneObject.h"
#include "platform/gestures/TouchGestures.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/tween/Library.h"
#include "platform/tween/TransformTweens.h"

namespace {

constexpr float kPulseSeconds = 0.4f;
constexpr int kPulseLoops = 4;
constexpr float kPulsePauseSeconds = 2.0f;
constexpr float kGrabSeconds = 0.1f;
constexpr float kMoveBackSeconds = 0.2f;

void RestartTimer()
{
    if (CleanBus* cleaning = CleanBus::Instance())
        cleaning->RestartTimer();
}

Dirt* DirtOf(Engine::Collider2D& other)
{
    if (!other.GetSceneObject()->CompareTag("Dirt"))
        return nullptr;
    return other.GetComponent<Dirt>();
}

} // namespace

void SpongeTool::OnEnable()
{
    Gestures::TouchGestures::TouchStart().Subscribe(this, &SpongeTool::OnTouchStart);
    Gestures::TouchGestures::TouchUp().Subscribe(this, &SpongeTool::OnTouchUp);
}

void SpongeTool::OnDisable()
{
    Gestures::TouchGestures::TouchStart().Unsubscribe(this, &SpongeTool::OnTouchStart);
    Gestures::TouchGestures::TouchUp().Unsubscribe(this, &SpongeTool::OnTouchUp);
}

void SpongeTool::OnFrame()
{
    if (isCaptured)
        Cleaning::FollowPointer(*GetTransform());
}

void SpongeTool::AnimateScale()
{
    DisableScale();
    _scaleSequence = Tween::Library::Sequence();
    // Ties the sequence to the sponge's object, since it loops without an end of its own.
    _scaleSequence.SetLink(GetObjectId());
    // Four yoyo passes of 0.4 s make two swings out and back in 1.6 s, so the scale ends where it
    // began; with the 2.0 s pause a round lasts 3.6 s.
    _scaleSequence.Append(Tween::ScaleTo(*GetTransform(), _scaleVector, kPulseSeconds).SetLoops(kPulseLoops, Tween::LoopType::Yoyo))
        .AppendInterval(kPulsePauseSeconds)
        .SetLoops(-1);
}

void SpongeTool::DisableScale() { Cleaning::Stop(_scaleSequence); }

void SpongeTool::MoveBack()
{
    Cleaning::Stop(_moveTween);
    _moveTween = Tween::LocalMove(*GetTransform(), {}, kMoveBackSeconds).SetEase(Tween::Ease::InSine);
}

void SpongeTool::OnTouchStart(const Gestures::Gesture& gesture)
{
    if (gesture.pickedObject() != GetSceneObject())
        return;
    isCaptured = true;
    RestartTimer();
    DisableScale();
    Cleaning::Stop(_moveTween);
    Cleaning::Stop(_sizeTween);
    // A killed pulse leaves the scale wherever it was, so the sponge is brought to its set size.
    _sizeTween = Tween::ScaleTo(*GetTransform(), _defaultSize, kGrabSeconds);
}

void SpongeTool::OnTouchUp(const Gestures::Gesture& gesture)
{
    if (gesture.pickedObject() != GetSceneObject())
        return;
    // Cleared before the slide, or OnFrame would keep pulling the sponge to the pointer.
    isCaptured = false;
    MoveBack();
    DisableScale();
    RestartTimer();
}

void SpongeTool::OnTriggerEnter(Engine::Collider2D& other)
{
    if (!isCaptured)
        return;
    Dirt* dirt = DirtOf(other);
    if (dirt == nullptr)
        return;
    dirt->Clean();
    // Only the type counts here, so a spot still fading plays the particles again when re-entered.
    if (dirt->isWindow()) {
        if (Engine::ParticleSystem* particles = _particle.Get())
            particles->Play();
    }
}

void SpongeTool::OnTriggerExit(Engine::Collider2D& other)
{
    if (!isCaptured)
        return;
    const Dirt* dirt = DirtOf(other);
    if (dirt == nullptr || !dirt->isWindow())
        return;
    if (Engine::ParticleSystem* particles = _particle.Get())
        particles->Stop();
}
