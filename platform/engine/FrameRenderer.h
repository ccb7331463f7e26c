#pragma once
// A renderer that draws the engine's state once per frame, after the GUI and post-render hooks
// and the end-of-frame waits (phase 9) and before the deferred destructions. At most one is
// installed (Engine::SetFrameRenderer); without one a frame draws nothing. Game code never calls
// it: it only reads the scenes.
namespace Engine {

class IFrameRenderer {
public:
    virtual ~IFrameRenderer() = default;
    // Draws this frame. An exception is logged and the frame goes on.
    virtual void RenderFrame() = 0;
};

} // namespace Engine
