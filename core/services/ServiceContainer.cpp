/*
 * Creates a persistent scene object and an overlay canvas under it on demand, and places copies of
 * templates under either. The accessors and the copying methods run the matching check first, and
 * CheckCanvas() begins with CheckContainer() because the canvas is parented to the container. The
 * two static handles are the only state.
 */
#include "core/services/ServiceContainer.h"

#include "core/ui/CanvasConstructor.h"

namespace QEV {

Engine::SceneObject* ServiceContainer::gameObject()
{
    CheckContainer();
    // Read after the check, which may just have put a new object into the handle.
    return container.Get();
}

Engine::RectTransform* ServiceContainer::canvas()
{
    CheckCanvas();
    return canvas_container.Get();
}

void ServiceContainer::CheckContainer()
{
    if (container)
        return;
    Engine::SceneObject* object = Engine::SceneObject::Create(ContainerName);
    Engine::DontDestroyOnLoad(object);
    container = object;
}

void ServiceContainer::CheckCanvas()
{
    CheckContainer();
    if (canvas_container)
        return;
    Engine::RectTransform* rect
        = CanvasConstructor::CreateCanvas(CanvasName, UI::RenderMode::ScreenSpaceOverlay, CanvasSortingOrder);
    rect->SetParent(container.Get()->GetTransform(), false);
    canvas_container = rect;
}

Engine::SceneObject* ServiceContainer::Instantiate(const Engine::Template& resourceTemplate)
{
    CheckContainer();
    return Engine::Instantiate(resourceTemplate, container.Get()->GetTransform(), false);
}

Engine::SceneObject* ServiceContainer::InstantiateUI(const Engine::Template& resourceTemplate, bool first)
{
    CheckCanvas();
    // Local layout is kept on instantiation, so the copy already carries the anchored position
    // that the template gave its root.
    Engine::SceneObject* copy = Engine::Instantiate(resourceTemplate, canvas_container.Get(), false);
    // A null copy is passed on as null, so callers must check the answer.
    if (copy && first)
        copy->GetTransform()->SetAsFirstSibling();
    return copy;
}

} // namespace QEV
