#pragma once
// SafeAreaContainer: keeps its UI rectangle on the device's safe area (the part of the screen no
// notch or rounded corner covers), for a rectangle whose parent spans the whole screen. It checks
// the safe area every frame and sets the anchors only when the area changed. With ignoreX
// (ignoreY) the rectangle spans the full width (height). The statics give the safe area and its
// corners in world space on the found camera (GetScreen). Lives with its object.
#include "core/services/NextFrameCall.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Vector.h"

namespace QEV::Utility {

class SafeAreaContainer : public Engine::Component {
public:
    bool ignoreX { false };
    bool ignoreY { false };
    // Run-time: its own rectangle, and the safe area last applied (all zero at start).
    Engine::Handle<Engine::RectTransform> container;
    Engine::ScreenRect lastSafeArea {};

    // ---- Safe area ---------------------------------------------------------------------------
    // In pixels, origin lower left.
    static Engine::ScreenRect SafeArea();
    // Its lower-left corner, upper-right corner and centre as world points (screen depth 0).
    static Engine::Vector3 MinSafeAreaWorld();
    static Engine::Vector3 MaxSafeAreaWorld();
    static Engine::Vector3 CenterSafeAreaWorld();
    static Engine::Vector3 MinSafeAreaWorld(const Engine::Camera& camera);
    static Engine::Vector3 MaxSafeAreaWorld(const Engine::Camera& camera);
    static Engine::Vector3 CenterSafeAreaWorld(const Engine::Camera& camera);
    static float left();
    static float bottom();
    static float right();
    static float top();

    // ---- Applying ----------------------------------------------------------------------------
    // Applies the safe area when it differs from lastSafeArea.
    void Refresh();
    // Anchors the rectangle on the current safe area.
    static void Refresh(Engine::RectTransform& rect, bool IgnoreX, bool IgnoreY);
    // Anchors the rectangle on the safe area. While the screen has no size yet, tries again on
    // the next frame with the safe area of then; that retry does nothing once the rectangle is gone.
    static void Refresh(Engine::ScreenRect safeArea, Engine::RectTransform& rect, bool IgnoreX, bool IgnoreY);

    void OnCreate() override;
    void OnFrame() override;
};

} // namespace QEV::Utility
