#pragma once
// The device screen: its size in pixels, density, orientation and the orientations it may turn
// to, the safe area (the part not covered by a notch or rounded corners) and the sleep timeout.
// A setting of the headless platform: tests and the executable set it; nothing here measures a
// real display. The safe area follows the full screen until it is set. Main thread only.
#include "platform/engine/CallbackList.h"

#include <cstddef>

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// A rectangle in pixels, origin lower left.
struct ScreenRect {
    float x { 0.0f };
    float y { 0.0f };
    float width { 0.0f };
    float height { 0.0f };
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    // Size. Zero is allowed (a screen that is not ready); a negative size is refused.
    static int Width() { return _width; }
    static int Height() { return _height; }
    static void SetResolution(int width, int height);

    static float Dpi() { return _dpi; }
    static void SetDpi(float dpi);

    static ScreenOrientation Orientation() { return _orientation; }
    // Sets the orientation without touching the size; raises OrientationChanged when it changes.
    static void SetOrientation(ScreenOrientation orientation);
    // Turns the device: sets the orientation and, when it goes from landscape to portrait or
    // back, swaps width and height and lets the safe area follow the full screen again (a test
    // sets the new one). AutoRotation is not a direction to turn to and is refused.
    static void Rotate(ScreenOrientation orientation);
    // Landscape left or right.
    static bool IsLandscape(ScreenOrientation orientation)
    {
        return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    }
    // Raised with the new orientation after it changed (SetOrientation, Rotate).
    static CallbackList<ScreenOrientation>& OrientationChanged() { return _orientationChanged; }
    // Whether the application may turn to this orientation (landscape only by default).
    static bool AutorotateAllowed(ScreenOrientation orientation);
    static void SetAutorotateAllowed(ScreenOrientation orientation, bool allowed);

    static ScreenRect SafeArea();
    static void SetSafeArea(ScreenRect area);

    // Seconds without input before the screen dims, or NeverSleep, or SystemSetting (the default).
    static int SleepTimeout() { return _sleepTimeout; }
    static void SetSleepTimeout(int timeout);

    // Back to 1920 x 1080, 320 dpi, landscape left, full-screen safe area, system sleep setting;
    // forgets the OrientationChanged callbacks.
    static void Reset();

private:
    static constexpr size_t OrientationCount = 4;

    static inline int _width { 1920 };
    static inline int _height { 1080 };
    static inline float _dpi { 320.0f };
    static inline ScreenOrientation _orientation { ScreenOrientation::LandscapeLeft };
    static inline bool _autorotate[OrientationCount] { false, false, true, true };
    static inline bool _safeAreaSet { false };
    static inline ScreenRect _safeArea {};
    static inline int _sleepTimeout { SystemSetting };
    static inline CallbackList<ScreenOrientation> _orientationChanged { "Screen.OrientationChanged" };
};

} // namespace Engine
