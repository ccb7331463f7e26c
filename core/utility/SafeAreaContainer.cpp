/*
 * Reads the safe area in pixels and uses it in two ways: as world points seen through a camera,
 * and as anchors, which are fractions of the screen size. OnCreate finds the rectangle and applies
 * the area at once; OnFrame then repeats the same check against lastSafeArea. Both shorter Refresh
 * overloads end in the one that takes the area, which alone sets the anchors.
 */
#include "core/utility/SafeAreaContainer.h"

#include "core/ui/GetScreen.h"
#include "platform/engine/Log.h"

namespace QEV::Utility {

Engine::ScreenRect SafeAreaContainer::SafeArea() { return Engine::Screen::SafeArea(); }

Engine::Vector3 SafeAreaContainer::MinSafeAreaWorld(const Engine::Camera& camera)
{
    Engine::ScreenRect area = SafeArea();
    return camera.ScreenToWorldPoint({ area.x, area.y, 0.0f });
}

Engine::Vector3 SafeAreaContainer::MaxSafeAreaWorld(const Engine::Camera& camera)
{
    Engine::ScreenRect area = SafeArea();
    return camera.ScreenToWorldPoint({ area.x + area.width, area.y + area.height, 0.0f });
}

Engine::Vector3 SafeAreaContainer::CenterSafeAreaWorld(const Engine::Camera& camera)
{
    Engine::ScreenRect area = SafeArea();
    return camera.ScreenToWorldPoint({ area.x + area.width * 0.5f, area.y + area.height * 0.5f, 0.0f });
}

Engine::Vector3 SafeAreaContainer::MinSafeAreaWorld() { return MinSafeAreaWorld(GetScreen::RequireCamera()); }
Engine::Vector3 SafeAreaContainer::MaxSafeAreaWorld() { return MaxSafeAreaWorld(GetScreen::RequireCamera()); }
Engine::Vector3 SafeAreaContainer::CenterSafeAreaWorld() { return CenterSafeAreaWorld(GetScreen::RequireCamera()); }
// Nothing is cached for these four: each call finds the camera and converts a corner again, so the
// result follows the camera and the screen as they are now.
float SafeAreaContainer::left() { return MinSafeAreaWorld().x; }
float SafeAreaContainer::bottom() { return MinSafeAreaWorld().y; }
float SafeAreaContainer::right() { return MaxSafeAreaWorld().x; }
float SafeAreaContainer::top() { return MaxSafeAreaWorld().y; }

void SafeAreaContainer::OnCreate()
{
    container = GetSceneObject()->GetRectTransform();
    if (!container) {
        Engine::Log::Error("Cannot apply safe area - no RectTransform found on " + name());
        return;
    }
    Refresh();
}

void SafeAreaContainer::OnFrame() { Refresh(); }

void SafeAreaContainer::Refresh()
{
    Engine::RectTransform* rect = container.Get();
    // The handle stays empty when OnCreate found no rectangle, so the check made every frame ends
    // here without logging again.
    if (!rect)
        return;
    Engine::ScreenRect safeArea = SafeArea();
    if (safeArea == lastSafeArea)
        return;
    // Remembered before it is applied, so while the screen has no size the queued retry does the
    // work, not the next frame's check. The ignore flags are not compared: changing one shows only
    // when the area next changes.
    lastSafeArea = safeArea;
    Refresh(safeArea, *rect, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(Engine::RectTransform& rect, bool IgnoreX, bool IgnoreY)
{
    Refresh(SafeArea(), rect, IgnoreX, IgnoreY);
}

void SafeAreaContainer::Refresh(Engine::ScreenRect safeArea, Engine::RectTransform& rect, bool IgnoreX, bool IgnoreY)
{
    float width = static_cast<float>(Engine::Screen::Width());
    float height = static_cast<float>(Engine::Screen::Height());
    // An ignored axis gets the full screen span, which the divisions below turn into anchors 0 and
    // 1.
    if (IgnoreX) {
        safeArea.x = 0.0f;
        safeArea.width = width;
    }
    if (IgnoreY) {
        safeArea.y = 0.0f;
        safeArea.height = height;
    }
    // Leaving here also keeps a zero size out of the divisions below.
    if (width < 1.0f || height < 1.0f) {
        // The screen is not ready: once it is, read the safe area again. The retry is bound to
        // the rectangle, so it is dropped when the rectangle is destroyed before the next frame.
        Engine::Handle<Engine::RectTransform> target(&rect);
        NextFrameCall::Add(NextFrameCall::Action(&rect, [target, IgnoreX, IgnoreY] {
            if (Engine::RectTransform* alive = target.Get())
                Refresh(*alive, IgnoreX, IgnoreY);
        }));
        return;
    }
    // On a screen 2000 high, an area with y 100 and height 1800 gives vertical anchors 100 / 2000
    // = 0.05 and 1900 / 2000 = 0.95.
    rect.SetAnchorMin({ safeArea.x / width, safeArea.y / height });
    rect.SetAnchorMax({ (safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height });
}

} // namespace QEV::Utility
