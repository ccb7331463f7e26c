/*
 * Adds a coin touched by the bus to the stored earnings and picks the coin's draw order from its
 * height. The order is chosen on enable and reset on disable, so a coin switched off and placed
 * elsewhere starts from the default again.
 */
#include "gameplay/ride/BonusGold.h"

#include "gameplay/ride/BusController.h"
#include "media/audio/AudioController.h"
#include "platform/engine/Preferences.h"
#include "platform/physics2d/Collider2D.h"

namespace DorloBus::Runner {

namespace {

constexpr float kLowerStripHeight = -2.5f;
constexpr float kBackBandBottom = 2.5f;
constexpr float kBackBandTop = 3.5f;

} // namespace

void BonusGold::OnCreate()
{
    SetSortingOrder(defaultSortingOrder);
    // Replaces whatever count the scene data gave.
    _countOfGold = 1;
    // The coin's own effect; a roll that first shows a coin then walks no children (and makes no
    // list of them).
    if (Engine::ParticleSystem* particle = _staticParticle.Get())
        particle->Play(false);
}

void BonusGold::OnEnable()
{
    const float height = GetTransform()->position().y;
    // The match is exact: a coin at -2.49 keeps the order it has, as does one at 2.5 or 3.5.
    if (height == kLowerStripHeight)
        SetSortingOrder(frontSortingOrder);
    else if (height > kBackBandBottom && height < kBackBandTop)
        SetSortingOrder(backSortingOrder);
}

void BonusGold::OnDisable() { SetSortingOrder(defaultSortingOrder); }

void BonusGold::OnTriggerEnter(Engine::Collider2D& other)
{
    if (other.GetComponent<BusController>() != nullptr)
        AddCoins();
}

void BonusGold::AddCoins()
{
    QEV::AudioController::PlaySound("moneta", QEV::StreamGroup::FX).Volume(pickVolume);
    // A missing key counts as 0, so the first coin stores 1.
    Engine::Preferences::SetInt("posible_money", Engine::Preferences::GetInt("posible_money", 0) + _countOfGold);
    GetSceneObject()->SetActive(false);
}

void BonusGold::SetSortingOrder(int order)
{
    if (Engine::SpriteRenderer* sprite = _mySprite.Get())
        sprite->SetSortingOrder(order);
}

} // namespace DorloBus::Runner
