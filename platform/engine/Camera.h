#pragma once
// Camera: the view of a scene. The game has one main camera; its aspect ratio (width / height)
// follows the screen unless set. Headless: nothing is drawn.
#include "platform/engine/Component.h"

namespace Engine {

class Camera final : public Component {
public:
    // The first enabled camera marked as main on an active object, or null.
    static Camera* main();

    bool isMain() const { return _isMain; }
    void SetMain(bool isMain) { _isMain = isMain; }

    // Width / height: the screen's unless an aspect was set.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0.0f; }

private:
    bool _isMain { true };
    float _aspect { 0.0f }; // 0: follow the screen
};

} // namespace Engine
