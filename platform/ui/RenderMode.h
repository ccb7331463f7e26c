#pragma once
// How a canvas places its rectangle: over the screen, in front of a camera, or in the world.
namespace UI {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

} // namespace UI
