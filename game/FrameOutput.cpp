/*
 * Draws the scene into the window on each frame and, when a screenshot falls due, into an
 * off-screen picture that is saved as PNG. The screenshots are sorted by time once, and _next
 * marks the first one not yet handled, so a frame only has to look at that one. Open comes first,
 * PumpWindow and RenderFrame serve the frames, and Finish follows the last frame. A failed
 * screenshot does not stop the run: _failed remembers it for Finish's answer.
 */
#include "game/FrameOutput.h"

#include "core/logging/QEVDebugExtensions.h"
#include "game/PrintableText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace Game {

namespace {

    // The allowance of the frame loop's time checks (--seconds), so that a screenshot at the run's
    // last time is taken.
    constexpr double TimeAllowance = 1e-9;

    std::string SecondsText(double seconds)
    {
        std::ostringstream text;
        text << seconds;
        return text.str();
    }

} // namespace

FrameOutput::FrameOutput(const Options& options)
    : _wantWindow(options.window)
    , _screenshots(options.screenshots)
{
    // _next only moves forward, so an unsorted list would hold back an early screenshot behind a
    // later one.
    std::stable_sort(_screenshots.begin(), _screenshots.end(),
        [](const Screenshot& a, const Screenshot& b) { return a.seconds < b.seconds; });
}

FrameOutput::~FrameOutput()
{
    // The engine keeps a plain pointer, which must not outlive this object. The test leaves a
    // different renderer in place if one was installed since.
    if (Engine::FrameRenderer() == this)
        Engine::SetFrameRenderer(nullptr);
}

bool FrameOutput::Open(std::string& error)
{
    if (_wantWindow) {
        _window = std::make_unique<Render::WindowTarget>("Dorlobus");
        if (!_window->ok()) {
            // The message is copied before the window that holds it is destroyed. Afterwards a
            // non-null _window means a window that opened, which is all the other methods test.
            error = _window->error();
            _window.reset();
            return false;
        }
    }
    Engine::SetFrameRenderer(this);
    return true;
}

bool FrameOutput::PumpWindow()
{
    if (!_window)
        return false;
    _input.Pump(_window->width(), _window->height());
    return _input.closeRequested();
}

void FrameOutput::RenderFrame()
{
    if (_window && _window->Prepare()) {
        _scene.Draw(_window->painter());
        _window->Present();
    }
    TakeScreenshots();
}

void FrameOutput::TakeScreenshots()
{
    const double now = Engine::Time::unscaledTime();
    // With a time of 1 s, a clock sum of 0.9999999995 already counts as due; without the allowance
    // the picture would come one frame late.
    if (_next >= _screenshots.size() || now + TimeAllowance < _screenshots[_next].seconds)
        return;
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    // The picture is kept for later screenshots and made anew only when the screen's size has
    // changed.
    if (!_picture || _picture->width() != width || _picture->height() != height)
        _picture = std::make_unique<Render::OffscreenTarget>(width, height);
    if (_picture->ok())
        _scene.Draw(_picture->painter());
    // One drawing serves all the screenshots due in this frame: times 1.001 and 1.005 both fall
    // between frames 1/60 s apart and get the same picture. A failed one is passed over as well,
    // so it is not tried again.
    for (; _next < _screenshots.size() && now + TimeAllowance >= _screenshots[_next].seconds; ++_next) {
        const Screenshot& shot = _screenshots[_next];
        std::string error = _picture->error();
        if (_picture->ok() && _picture->SavePng(shot.file, error)) {
            QEV::Utility::QEVDebugExtensions::Log(QEV::Utility::QEVDebug::Game,
                "Screenshot " + Quoted(shot.file, PrintablePathMaxBytes) + " at " + SecondsText(now) + " s");
            continue;
        }
        _failed = true;
        std::cerr << "dorlobus: cannot write the screenshot " << Quoted(shot.file, PrintablePathMaxBytes) << ": "
                  << error << "\n";
    }
}

bool FrameOutput::Finish()
{
    // What is left from _next on never fell due. Moving _next to the end means a second call does
    // not report these again.
    for (; _next < _screenshots.size(); ++_next) {
        _failed = true;
        std::cerr << "dorlobus: the screenshot " << Quoted(_screenshots[_next].file, PrintablePathMaxBytes) << " at "
                  << SecondsText(_screenshots[_next].seconds) << " s was not taken: the run ended after "
                  << SecondsText(Engine::Time::unscaledTime()) << " s of game time\n";
    }
    return !_failed;
}

} // namespace Game
