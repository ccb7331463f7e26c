#pragma once
// The values of the ride scene "Runner", together: world units for the road and the bus, canvas
// pixels (of the default 1920 x 1080 screen, origin lower left) for the controls.
//
// The road is four segments of 40 units that leapfrog: each jumps 160 units ahead, four segments'
// length, 2 s after the bus has reached the trigger at its right end, when the bus is 30 units
// further on and the segment is out of sight. The three strips lie 2.5 units apart with the up
// strip at 2.5 (the bus's sorting rule expects that height) and the bus-stop strip at -2.5.
#include "game/scenes/DirtLayoutValues.h"
#include "platform/engine/Vector.h"

namespace Game::RunnerScene {

// ---- Camera ----------------------------------------------------------------------------------
inline constexpr float CameraSize = 6.0f;           // half the view's height: the three strips and the verge
inline constexpr float CameraLead = 3.0f;            // the bus sits left of the centre, so the child sees ahead
inline constexpr float CameraHeight = 0.0f;               // the view keeps the centre strip in the middle

// ---- Physics layers ---------------------------------------------------------------------------
// The bus body is on the default layer and meets barricades, strips and segment triggers; the
// wheel hazards are on their own layer, which the game flow keeps apart from the default one, so
// only a wheel (on the wheels' layer) reaches them.
inline constexpr int DefaultLayer = 0;
inline constexpr int HazardLayer = 13;
inline constexpr int WheelLayer = 14;

// ---- Road ------------------------------------------------------------------------------------
inline constexpr int SegmentCount = 4;
inline constexpr float SegmentLength = 40.0f;
inline constexpr float FirstSegmentX = -36.0f;       // the bus starts 36 units into the first segment
inline constexpr float SegmentJump = SegmentLength * SegmentCount;
inline constexpr float SegmentTriggerWidth = 2.0f;   // at the segment's right end
inline constexpr float RoadHeight = 9.0f;             // the segment's trigger and picture span the road
inline constexpr float StripUpY = 2.5f;
inline constexpr float StripCentreY = 0.0f;
inline constexpr float StripDownY = -2.5f;
inline constexpr float StripTriggerHeight = 0.2f;
// Spawn points along each strip (segment-local x); the pool of each segment and how many of it a
// roll places. A roll puts 5 of the 13 objects on 5 of the 9 points: about 2.3 coins, 1.5
// hazards (at most 4, never three barricades, so a strip stays open), 0.8 canisters and 0.4
// boosts per segment. A segment takes 2.7 s at cruising speed and drains about 0.064 of the tank;
// a canister gives 0.156 but lies on the bus's strip only one time in three, so the tank still
// runs low now and then and the gas station has its turn.
inline constexpr float SpawnPointX[] { 8.0f, 20.0f, 32.0f };
inline constexpr int BarricadesPerSegment = 2;
inline constexpr int TiresPerSegment = 1;
inline constexpr int HolesPerSegment = 1;
inline constexpr int CoinsPerSegment = 6;
inline constexpr int CanistersPerSegment = 2;
inline constexpr int BoostsPerSegment = 1;
inline constexpr int SpawnItemsPerSegment = 5;
inline constexpr Engine::Vector2 BarricadeSize { 0.8f, 1.4f };
inline constexpr Engine::Vector2 HazardSize { 0.8f, 0.5f };
inline constexpr float HazardDepth = -0.8f;          // below the strip's line, at the wheels' height
inline constexpr Engine::Vector2 CoinSize { 0.8f, 0.8f };
inline constexpr Engine::Vector2 CanisterSize { 0.7f, 0.9f };
inline constexpr Engine::Vector2 BoostSize { 0.9f, 0.6f };
// The pick-ups' triggers sit this far above the strip's line: still inside the bus body on its
// strip, but clear of the strip's own thin trigger, so a roll adds no physics contacts.
inline constexpr float PickUpTriggerLift = 0.6f;
// The first ride's segments start empty and fill as they jump; one barricade waits on the centre
// strip of the second segment, so a first ride soon shows what a crash does: the bus reaches it
// about 2.4 s after the ride began, well after the screen has cleared.
inline constexpr int FirstBarricadeSegment = 1;
inline constexpr float FirstBarricadeX = 34.0f;

// ---- Bus -------------------------------------------------------------------------------------
inline constexpr float CruisingSpeed = 15.0f;
inline constexpr float BoostSpeed = 10.0f;
inline constexpr Engine::Vector2 BusSize { 4.0f, 1.6f };
inline constexpr Engine::Vector2 FrontWheelPos { 1.4f, -0.8f };
inline constexpr Engine::Vector2 BackWheelPos { -1.4f, -0.8f };
inline constexpr float WheelRadius = 0.4f;
inline constexpr Engine::Vector2 SmokePos { -2.3f, -0.6f };

// ---- Controls (canvas pixels) ----------------------------------------------------------------
// The screen that the positions below are given for; each control keeps its distance to its
// corner on other screens.
inline constexpr float ScreenWidth = 1920.0f;
inline constexpr float ScreenHeight = 1080.0f;
inline constexpr Engine::Vector2 StripButtonSize { 220.0f, 220.0f };
inline constexpr Engine::Vector2 UpButtonPos { 180.0f, 440.0f };
inline constexpr Engine::Vector2 DownButtonPos { 180.0f, 180.0f };
inline constexpr Engine::Vector2 GasStationButtonSize { 220.0f, 220.0f };
inline constexpr Engine::Vector2 GasStationButtonPos { 1740.0f, 180.0f };
inline constexpr int RunnerCanvasSortingOrder = 10;
// The fuel gauge at the top centre, clear of the buttons, and the low-fuel sign under it.
inline constexpr Engine::Vector2 FuelGaugeSize { 600.0f, 60.0f };
inline constexpr Engine::Vector2 FuelGaugePos { 960.0f, 1010.0f };
inline constexpr Engine::Vector2 OutOfFuelSize { 120.0f, 120.0f };
inline constexpr Engine::Vector2 OutOfFuelPos { 960.0f, 900.0f };

// ---- Gas station -----------------------------------------------------------------------------
inline constexpr Engine::Vector2 FillButtonSize { 300.0f, 300.0f };
inline constexpr Engine::Vector2 FillButtonPos { 1600.0f, 300.0f };
inline constexpr int GasStationCanvasSortingOrder = 20;
// The bus's own fuel indicator at the gas station, above the pump; it shows while the pump fills.
inline constexpr Engine::Vector2 BusIndicatorSize { 400.0f, 50.0f };
inline constexpr Engine::Vector2 BusIndicatorPos { 600.0f, 700.0f };

// ---- Bus stops ---------------------------------------------------------------------------------
// The stop stands on the second segment: with four segments jumping in turn the stops come at the
// 6th, 14th, 22nd... jump, which are all jumps of that segment. Positions are segment-local.
inline constexpr int BusStopSegment = 1;
inline constexpr float BusStopHaltX = 24.0f;
// The bus halts within 30 units of the halt point and brakes over 17.5 units (from 15 units a
// second over 3.5 s, easing out), so it stands this far before the halt point.
inline constexpr float BusStandsBeforeHalt = 12.5f;
inline constexpr float BusStopStandX = BusStopHaltX - BusStandsBeforeHalt;
inline constexpr float BusStopY = -4.0f;             // on the verge below the down strip
inline constexpr Engine::Vector2 BusStopSize { 3.0f, 2.0f };
inline constexpr Engine::Vector2 CrossWayPos { 18.0f, 0.0f };
inline constexpr Engine::Vector2 CrossWaySize { 2.0f, 9.0f };
// Where a passenger waits (beside the bus's door) and where the passengers get out at the end.
inline constexpr Engine::Vector2 PassengerWaitPos { BusStopStandX + 1.2f, -3.8f };
inline constexpr Engine::Vector2 PassengerLeftBusPos { BusStopStandX + 1.2f, -3.9f };
inline constexpr Engine::Vector2 PassengerCrossWayPos { CrossWayPos.x - 0.6f, -4.0f };
inline constexpr Engine::Vector2 PassengerFinishPos { CrossWayPos.x - 0.6f, 5.5f };
inline constexpr float PassengerSpacing = 0.4f;      // between the passengers at the end
// Inside the bus (bus-local): the door, a point behind it and the four seats.
inline constexpr Engine::Vector2 BusDoorPos { 1.2f, -0.5f };
inline constexpr Engine::Vector2 InBusPos { 1.0f, 0.2f };
inline constexpr Engine::Vector2 SeatPos[] { { -1.3f, 0.3f }, { -0.6f, 0.3f }, { 0.1f, 0.3f }, { 0.8f, 0.3f } };
inline constexpr int PassengerFigureCount = 4;       // one per ordinary stop at most
inline constexpr int WaitingPassengerSortingOrder = 60; // in front of the bus while waiting
// Where the bus stands at stop k (from 0) of the ride: stop k is placed at jump 6 + 8k, the
// (2 + 2k)-th jump of the stop's segment. The bus starts at x 0.
constexpr float BusStandX(int stop)
{
    return FirstSegmentX + SegmentLength * BusStopSegment + SegmentJump * static_cast<float>(2 + 2 * stop) + BusStopStandX;
}

// ---- Progress bar (canvas pixels) ----------------------------------------------------------
inline constexpr Engine::Vector2 ProgressBarSize { 1200.0f, 36.0f };
inline constexpr float ProgressBarTop = 70.0f;      // its centre below the screen's top edge
inline constexpr Engine::Vector2 ProgressHandleSize { 90.0f, 60.0f };
inline constexpr Engine::Vector2 ProgressMarkerSize { 44.0f, 44.0f };
inline constexpr float ProgressPulseSeconds = 1.0f;

// ---- Cut scene (camera-local world units) ----------------------------------------------------
inline constexpr Engine::Vector2 CutSceneSize { 21.4f, 12.0f };
inline constexpr int CutSceneSortingOrder = 300;
inline constexpr Engine::Vector2 CutSceneFirstFigurePos { -8.0f, -3.5f };
inline constexpr float CutSceneFigureSpacing = 1.3f;
// The bus's dirt: litter on the floor, dirt on the windows (the cleaning scene has as many).
inline constexpr int LitterSpotCount = DirtLayout::LitterSpotCount;
inline constexpr int WindowSpotCount = DirtLayout::WindowSpotCount;
inline constexpr float LitterY = -1.5f;
inline constexpr float WindowY = 2.5f;
inline constexpr float DirtSpotsLeft = -7.5f;
inline constexpr float DirtSpotsWidth = 15.0f;
inline constexpr Engine::Vector2 DirtSpotSize { 1.0f, 1.0f };

} // namespace Game::RunnerScene
