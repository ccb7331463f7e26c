#pragma once
// FrameOutput: the game's picture, when the command line asks for it: the window, drawn every
// frame, whose mouse, touch and key events become the engine's input, and the screenshots, each
// drawn on an off-screen picture of the engine screen's size in the first frame after which its
// game time has passed and written as a PNG file. Installed as the engine's frame renderer while
// it lives; a run that asks for neither has none, so it does no renderer work. Main thread only.
#include "game/CommandLine.h"
#include "platform/engine/FrameRenderer.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/WindowInput.h"
#include "platform/render/WindowTarget.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class FrameOutput final : public Engine::IFrameRenderer {
public:
    // Whether a run with these options needs one.
    static bool Wanted(const Options& options) { return options.window || !options.screenshots.empty(); }

    explicit FrameOutput(const Options& options);
    ~FrameOutput() override;
    FrameOutput(const FrameOutput&) = delete;
    FrameOutput& operator=(const FrameOutput&) = delete;

    // Opens the window, when asked for, and installs this as the frame renderer. Answers false
    // with the reason when the window cannot open.
    bool Open(std::string& error);
    // Before each frame: the window's events into the engine's input. True once the window's
    // close was asked for.
    bool PumpWindow();
    void RenderFrame() override;
    // After the run: reports each screenshot whose time the run did not reach. True when every
    // screenshot was written.
    bool Finish();

private:
    void TakeScreenshots();

    bool _wantWindow;
    std::vector<Screenshot> _screenshots; // by time; equal times keep their order
    size_t _next { 0 };
    bool _failed { false };
    std::unique_ptr<Render::WindowTarget> _window;
    Render::WindowInput _input;
    std::unique_ptr<Render::OffscreenTarget> _picture;
    Render::SceneRenderer _scene;
};

} // namespace Game
