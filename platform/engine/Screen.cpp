/*
 * Holds the state of one simulated display in static fields, so all callers share the same values.
 * Sizes, densities, rectangles and timeouts outside the accepted range are logged and leave the
 * old value in place. Rotate adjusts the size and safe area first and then hands over to
 * SetOrientation, which stores the direction and tells the listeners.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/Log.h"

#include <cmath>
#include <string>
#include <utility>

namespace Engine {

void Screen::SetResolution(int width, int height)
{
    if (width < 0 || height < 0) {
        Log::Warning("Screen: SetResolution ignores a negative size " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    _width = width;
    _height = height;
}

void Screen::SetDpi(float dpi)
{
    // NaN fails dpi > 0 and is refused along with zero and negatives; isfinite is there for
    // positive infinity.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
        Log::Warning("Screen: SetDpi ignores a density that is not positive");
        return;
    }
    _dpi = dpi;
}

void Screen::SetOrientation(ScreenOrientation orientation)
{
    if (orientation == _orientation)
        return;
    // Stored before the callbacks run, so a listener that reads Orientation() already gets the new
    // value.
    _orientation = orientation;
    _orientationChanged.Invoke(orientation);
}

void Screen::Rotate(ScreenOrientation orientation)
{
    if (orientation == ScreenOrientation::AutoRotation) {
        Log::Warning("Screen: Rotate takes one orientation, not automatic rotation");
        return;
    }
    // LandscapeLeft to LandscapeRight keeps 1920 x 1080, while LandscapeLeft to Portrait gives
    // 1080 x 1920. Doing this before SetOrientation lets listeners read the new size.
    if (IsLandscape(orientation) != IsLandscape(_orientation)) {
        std::swap(_width, _height);
        _safeAreaSet = false;
        _safeArea = {};
    }
    SetOrientation(orientation);
}

bool Screen::AutorotateAllowed(ScreenOrientation orientation)
{
    size_t index = static_cast<size_t>(orientation);
    return index < OrientationCount && _autorotate[index];
}

void Screen::SetAutorotateAllowed(ScreenOrientation orientation, bool allowed)
{
    // AutoRotation converts to 4, which equals OrientationCount, so the bound below keeps it out
    // of the array.
    size_t index = static_cast<size_t>(orientation);
    if (index >= OrientationCount) {
        Log::Warning("Screen: SetAutorotateAllowed takes one orientation, not automatic rotation");
        return;
    }
    _autorotate[index] = allowed;
}

ScreenRect Screen::SafeArea()
{
    if (_safeAreaSet) {
        return _safeArea;
    }
    return ScreenRect { 0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height) };
}

void Screen::SetSafeArea(ScreenRect area)
{
    if (!(area.width >= 0.0f) || !(area.height >= 0.0f)) {
        Log::Warning("Screen: SetSafeArea ignores a rectangle with a negative size");
        return;
    }
    _safeArea = area;
    _safeAreaSet = true;
}

void Screen::SetSleepTimeout(int timeout)
{
    // -1 (NeverSleep) and -2 (SystemSetting) pass; -3 is the first value refused.
    if (timeout < SystemSetting) {
        Log::Warning("Screen: SetSleepTimeout ignores " + std::to_string(timeout));
        return;
    }
    _sleepTimeout = timeout;
}

void Screen::Reset()
{
    // These values repeat the field initialisers in the header, so change both together.
    _width = 1920;
    _height = 1080;
    _dpi = 320.0f;
    _orientation = ScreenOrientation::LandscapeLeft;
    _autorotate[0] = false;
    _autorotate[1] = false;
    _autorotate[2] = true;
    _autorotate[3] = true;
    _safeAreaSet = false;
    _safeArea = {};
    _sleepTimeout = SystemSetting;
    _orientationChanged.Clear();
}

} // namespace Engine
