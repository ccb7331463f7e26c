#pragma once
// The values of the cleaning scene "CleanBus", together: world units for the bus interior (the
// camera at the origin sees 6 units up and down, so one unit is 90 pixels of the default
// 1920 x 1080 screen, origin lower left, and the world origin is pixel (960, 540)), canvas pixels
// for the on-screen layer.
//
// The bin and the sponge slide on rails whose units are 1/50 of a world unit, so that the
// cleaning's slide targets (bin to 140 and away to -100, sponge to -146) are rail units: the bin's
// rail stands 10 units left of the centre, the sponge's 10.12 units right of it; each holder is
// scaled back up, so bin and sponge keep their world size.
#include "platform/engine/Vector.h"

namespace Game::CleanBusScene {

// ---- Camera ----------------------------------------------------------------------------------
inline constexpr float CameraSize = 6.0f;
inline constexpr float PixelsPerUnit = 90.0f; // 1080 pixels / 12 units

// ---- Dirt ------------------------------------------------------------------------------------
// Litter lies on the floor, window dirt on the windows; slot i of each list is item i.
inline constexpr float LitterY = -1.5f;
inline constexpr float LitterX[] { -5.0f, -3.0f, -1.0f, 1.0f, 3.0f, 5.0f };
inline constexpr float WindowY = 2.5f;
inline constexpr float WindowX[] { -6.0f, -2.0f, 2.0f, 6.0f };
inline constexpr int DirtTypeCount = 18;   // litter 0 to 12, window dirt 13 to 17
inline constexpr Engine::Vector2 LitterSize { 1.0f, 1.0f };
inline constexpr float LitterRadius = 0.5f;
inline constexpr Engine::Vector2 WindowDirtSize { 1.6f, 1.2f };
inline constexpr float WindowDirtRadius = 0.6f;

// ---- Bin and sponge --------------------------------------------------------------------------
inline constexpr float RailScale = 0.02f;
inline constexpr float ToolsY = -3.5f;
inline constexpr float TrashRailX = -10.0f;
inline constexpr float TrashStartX = -100.0f; // rail units: out of sight until the start slides it in
inline constexpr Engine::Vector2 TrashSize { 2.4f, 2.4f };
inline constexpr float TrashRadius = 1.0f;
inline constexpr float SpongeRailX = 10.12f;
inline constexpr float SpongeStartX = 100.0f; // rail units: out of sight until the litter is clean
inline constexpr Engine::Vector2 SpongeSize { 2.0f, 2.0f };
inline constexpr Engine::Vector3 SpongeScale { 0.6f, 0.65f, 1.0f };
inline constexpr float SpongeRadius = 1.0f; // 0.6 units at the sponge's scale

// ---- Progress bar (world units; it slides in from above the view) ----------------------------
inline constexpr float BarStartY = 7.0f;
inline constexpr Engine::Vector2 BarSize { 8.0f, 0.6f };

// ---- Sorting orders --------------------------------------------------------------------------
inline constexpr int InteriorOrder = 0;
inline constexpr int WindowDirtOrder = 10;
inline constexpr int TrashOrder = 15;
inline constexpr int LitterOrder = 20;
inline constexpr int SpongeOrder = 40;
inline constexpr int CutSceneOrder = 50;
inline constexpr int FadeOrder = 60;
inline constexpr int CelebrationOrder = 70;

// ---- On-screen layer (canvas pixels) ---------------------------------------------------------
inline constexpr float ScreenWidth = 1920.0f;
inline constexpr float ScreenHeight = 1080.0f;
inline constexpr int CanvasSortingOrder = 10;
inline constexpr Engine::Vector2 CoinsPos { 960.0f, 860.0f };
inline constexpr Engine::Vector2 CoinsSize { 400.0f, 160.0f };
inline constexpr Engine::Vector2 NextButtonPos { 1700.0f, 120.0f };
inline constexpr Engine::Vector2 NextButtonSize { 300.0f, 140.0f };

// ---- Celebration -----------------------------------------------------------------------------
inline constexpr float CelebrationFlyFrom = 8.0f; // the figure's local height before it flies down

} // namespace Game::CleanBusScene
