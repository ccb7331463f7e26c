#pragma once
// Dirt: one item of dirt in the bus (scene component). Types 0 to 12 are litter, which the child
// drags into the trash bin (a collider tagged "Trash"); types above 12 are window dirt, which the
// sponge wipes. The item carries the tag "Dirt", a trigger collider (a circle collider on window
// dirt, disabled once it is wiped) and its sprite renderer; it lies at the origin of its slot's
// holder, where a dropped item slides back to.
//
// Touches come from the touch-gesture events, subscribed while the item is enabled: a touch
// start on the item itself captures litter, any touch up releases a captured item. While
// captured, the frame hook puts the item's world x and y under the pointer. It tells the scene's
// CleanBus (when one lives) of every action. Its tweens die with it.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

namespace Gestures {
class Gesture;
}

class Dirt : public Engine::Component {
public:
    // The highest litter type; window dirt has the types above it.
    static constexpr int LastLitterType = 12;

    // ---- Scene data -------------------------------------------------------------------------
    Engine::Handle<Engine::SpriteRenderer> _sprite;
    // The picture of each dirt type, by type (window items need entries up to 17).
    std::vector<Engine::SpriteRef> _sprites;
    int _type { 0 };
    // Played when the item is cleaned.
    Engine::Handle<Engine::ParticleSystem> _cleaned;

    bool isClean { false };
    bool isCaptured { false };

    // ---- Dirt -------------------------------------------------------------------------------
    // Stores the type and shows its picture; a type without a picture is logged and the picture
    // stays as it is.
    void SetDirtType(int type);
    bool isWindow() const { return _type > LastLitterType; }
    // The sponge's wipe: window dirt that is still visible and not clean fades out over 1 s and
    // then counts as cleaned.
    void Clean();
    // The item is done: its sound, released as by a touch up, its particles.
    void CleanFinish();
    // Slides back to its slot in 0.1 s.
    void MoveBack();

    // ---- Touch handlers ---------------------------------------------------------------------
    void OnTouchStart(const Gestures::Gesture& gesture);
    void OnTouchUp(const Gestures::Gesture& gesture);

    // ---- Hooks ------------------------------------------------------------------------------
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    void ShowType();
    void Release();
    // A wipe's fade has ended: the item counts as cleaned once it is no longer visible.
    void OnWipeFaded();

    Tween::TweenHandle _moveTween;
    Tween::TweenHandle _fadeTween;
};
