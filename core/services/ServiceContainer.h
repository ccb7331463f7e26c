#pragma once
// The persistent object "ServiceContainer" that carries the framework's agents, and its overlay
// canvas "ServiceCanvas" (sorting order 32766) under which every service picture lives.
// Both are made on first demand, survive every scene load and are re-made by the next accessor
// should either be gone. Main thread only.
#include "platform/engine/Handle.h"
#include "platform/engine/Objects.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"

namespace QEV {

class ServiceContainer {
public:
    ServiceContainer() = delete;

    static constexpr const char* ContainerName = "ServiceContainer";
    static constexpr const char* CanvasName = "ServiceCanvas";
    // One below the largest sorting order, so that only an explicit topmost canvas lies above.
    static constexpr int CanvasSortingOrder = 32766;

    static Engine::SceneObject* gameObject();
    static Engine::RectTransform* canvas();

    static void CheckContainer();
    static void CheckCanvas();

    // A copy of the template as the last child of the container, local layout kept.
    static Engine::SceneObject* Instantiate(const Engine::Template& resourceTemplate);
    // A copy of the template under the canvas, local layout kept (the template's anchored
    // position with it); moved to the first place among the canvas's children when first.
    static Engine::SceneObject* InstantiateUI(const Engine::Template& resourceTemplate, bool first);

    template <class T, class... Args>
    static T* AddComponent(Args&&... args)
    {
        CheckContainer();
        return container.Get()->AddComponent<T>(std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    static T* AddComponentUI(Args&&... args)
    {
        CheckCanvas();
        return canvas_container.Get()->GetSceneObject()->AddComponent<T>(std::forward<Args>(args)...);
    }

    static inline Engine::Handle<Engine::SceneObject> container;
    static inline Engine::Handle<Engine::RectTransform> canvas_container;
};

} // namespace QEV
