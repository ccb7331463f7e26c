#include "platform/engine/Camera.h"

#include "platform/engine/Objects.h"
#include "platform/engine/Screen.h"

namespace Engine {

Camera* Camera::main()
{
    // Walks the component list itself rather than collecting every camera: no allocation.
    for (Component* component : Detail::AllComponents()) {
        auto* camera = dynamic_cast<Camera*>(component);
        if (camera && Detail::IsFindable(*camera, false) && camera->isMain() && camera->Enabled())
            return camera;
    }
    return nullptr;
}

float Camera::aspect() const
{
    if (_aspect > 0.0f)
        return _aspect;
    return Screen::Height() > 0 ? float(Screen::Width()) / float(Screen::Height()) : 1.0f;
}

} // namespace Engine
