#pragma once
// BonusGold: a coin on the road (scene component). The bus (a collider whose object carries the
// BusController) picks it up: "moneta" sounds, the ride's earnings in the stored preference
// "posible_money" grow at once by `_countOfGold`, and the coin deactivates itself.
//
// It draws at sorting order 41; while it is enabled on the lower strip (height exactly -2.5) it
// draws at 1000, in front of the bus, and between heights 2.5 and 3.5 (both apart) at 20,
// behind it.
#include "gameplay/ride/BaseRoadObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"

namespace DorloBus::Runner {

class BonusGold : public BaseRoadObject {
public:
    static constexpr int defaultSortingOrder = 41;
    static constexpr int frontSortingOrder = 1000;
    static constexpr int backSortingOrder = 20;
    static constexpr float pickVolume = 0.7f;

    Engine::Handle<Engine::ParticleSystem> _staticParticle;
    Engine::Handle<Engine::SpriteRenderer> _mySprite;
    int _countOfGold { 1 };

    // The pick-up: the sound, the earnings, the coin hides.
    void AddCoins();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    void SetSortingOrder(int order);
};

} // namespace DorloBus::Runner
