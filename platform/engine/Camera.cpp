#include "platform/engine/Camera.h"

#include "platform/engine/Objects.h"
#include "platform/engine/Screen.h"

namespace Engine {

Camera* Camera::main()
{
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->isMain() && camera->IsActiveAndEnabled())
            return camera;
    return nullptr;
}

float Camera::aspect() const
{
    if (_aspect > 0.0f)
        return _aspect;
    return Screen::Height() > 0 ? float(Screen::Width()) / float(Screen::Height()) : 1.0f;
}

} // namespace Engine
