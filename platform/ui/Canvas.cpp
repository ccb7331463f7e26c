/*
 * Sizes root screen-space canvases to the screen and runs the layout groups beneath them. Enabling
 * a canvas lists it and lays it out at once; after that the late-frame hook or ForceUpdateCanvases
 * repeats the work for roots, whose pass also reaches nested canvases. The list of enabled
 * canvases is shared by all instances.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace UI {

Canvas::Canvas(RenderMode mode)
    : _renderMode(mode)
{
}

Canvas* Canvas::rootCanvas() const
{
    // Every enabled canvas found on the way up replaces the last one, so the top-most remains.
    Canvas* root = const_cast<Canvas*>(this);
    for (Engine::Transform* at = GetTransform()->parent(); at; at = at->parent()) {
        for (size_t i = 0; i < at->GetSceneObject()->ComponentCount(); ++i) {
            auto* canvas = dynamic_cast<Canvas*>(at->GetSceneObject()->GetComponentAt(i));
            if (canvas && canvas->Enabled() && !canvas->IsDestroyRequested()) {
                root = canvas;
                // Leaves only the component loop; the climb through the parents goes on.
                break;
            }
        }
    }
    return root;
}

bool Canvas::isRootCanvas() const
{
    return rootCanvas() == this;
}

float Canvas::scaleFactor() const
{
    const auto* scaler = GetComponent<CanvasScaler>();
    float factor = scaler && scaler->Enabled() ? scaler->ScaleFactor() : 1.0f;
    // FitToScreen divides by this factor, so zero, negative, infinite and NaN values fall back to
    // 1.
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

void Canvas::OnEnable()
{
    _enableSequence = ++_lastEnableSequence;
    // Dropping this canvas's own entry first prevents a duplicate and moves it to the end; dead
    // handles go in the same pass.
    std::erase_if(_enabledCanvases, [this](const Engine::Handle<Canvas>& handle) {
        return !handle || handle.Get() == this;
    });
    _enabledCanvases.push_back(this);
    UpdateLayout();
}

void Canvas::OnDisable()
{
    std::erase_if(_enabledCanvases, [this](const Engine::Handle<Canvas>& handle) {
        return !handle || handle.Get() == this;
    });
}

void Canvas::OnLateFrame()
{
    // A nested canvas is skipped because its root's LayoutTree already covers it.
    if (isRootCanvas())
        UpdateLayout();
}

void Canvas::FitToScreen()
{
    auto* rect = GetSceneObject()->GetRectTransform();
    if (!rect)
        return;
    float factor = scaleFactor();
    float width = static_cast<float>(Engine::Screen::Width());
    float height = static_cast<float>(Engine::Screen::Height());
    rect->SetAnchorMin({ 0.5f, 0.5f });
    rect->SetAnchorMax({ 0.5f, 0.5f });
    rect->SetPivot({ 0.5f, 0.5f });
    // On a 1920 x 1080 screen with factor 2 the size is 960 x 540; the local scale of 2 brings it
    // back to the full screen, centred at (960, 540).
    rect->SetSizeDelta({ width / factor, height / factor });
    rect->SetLocalScale({ factor, factor, 1.0f });
    rect->SetPosition({ width * 0.5f, height * 0.5f, 0.0f });
}

void Canvas::UpdateLayout()
{
    // The rectangle must be set before the groups run, since they arrange children within it.
    if (_renderMode != RenderMode::WorldSpace && isRootCanvas())
        FitToScreen();
    LayoutTree(*GetTransform());
}

void Canvas::ForceUpdateCanvases()
{
    for (size_t i = 0; i < _enabledCanvases.size(); ++i) {
        Canvas* canvas = _enabledCanvases[i].Get();
        if (canvas && canvas->IsActiveAndEnabled() && canvas->isRootCanvas())
            canvas->UpdateLayout();
    }
}

void Canvas::LayoutTree(Engine::Transform& root)
{
    Engine::SceneObject* object = root.GetSceneObject();
    // An inactive object hides its whole subtree, so the descent stops here.
    if (!object->ActiveSelf())
        return;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        auto* group = dynamic_cast<LayoutGroup*>(object->GetComponentAt(i));
        if (group && group->Enabled() && !group->IsDestroyRequested())
            group->Layout();
    }
    for (size_t i = 0; i < root.ChildCount(); ++i)
        LayoutTree(*root.GetChild(i));
}

} // namespace UI
