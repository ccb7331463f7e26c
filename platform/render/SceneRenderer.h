#pragma once
// SceneRenderer: one frame of the game's picture: the target cleared to the background, the
// world as the main camera sees it (none without a main camera), then the UI canvases in their
// drawing order, the service canvas with the screen fade last of all. Reads the engine's state
// only. Once warm, a frame allocates nothing.
#include "platform/engine/Color.h"
#include "platform/render/CanvasDrawer.h"
#include "platform/render/Painter.h"
#include "platform/render/WorldDrawer.h"

namespace Render {

class SceneRenderer {
public:
    // What shows where nothing is drawn: a dark blue.
    static constexpr Engine::Color Background { 0.19f, 0.30f, 0.47f, 1.0f };

    void Draw(Painter& painter);

private:
    WorldDrawer _world;
    CanvasDrawer _canvases;
};

} // namespace Render
