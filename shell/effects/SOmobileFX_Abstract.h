#pragma once
// SOmobileFX_Abstract: base of the small per-frame effects. Its creation hook keeps the object's
// transform and renderer (none when the object has no renderer), read as singleTransform and
// singleRenderer. Lives with its object; both are handles.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"

class SOmobileFX_Abstract : public Engine::Component {
public:
    Engine::Transform* singleTransform() const { return _singleTransform.Get(); }
    Engine::Renderer* singleRenderer() const { return _singleRenderer.Get(); }

    void OnCreate() override;

protected:
    // Moves the transform by `offset` along its own axes (its world rotation turns the offset).
    static void TranslateSelf(Engine::Transform& transform, Engine::Vector3 offset);
    // Turns the transform by `angles` degrees about its own axes.
    static void RotateSelf(Engine::Transform& transform, Engine::Vector3 angles);

    Engine::Handle<Engine::Transform> _singleTransform;
    Engine::Handle<Engine::Renderer> _singleRenderer;
};
