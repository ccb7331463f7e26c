#pragma once
// IGameController: how the crash controller reports a crash to the game flow. The game
// controller implements it; the crash controller holds it without owning it.
#include "gameplay/ride/HitType.h"
#include "gameplay/ride/RoadType.h"

class IGameController {
public:
    using HitType = DorloBus::Runner::HitType;
    using RoadType = DorloBus::Runner::RoadType;

    // A crash of the given kind on the given road segment.
    virtual void HandleCrash(HitType hitType, RoadType roadType) = 0;

    virtual ~IGameController() = default;
};
