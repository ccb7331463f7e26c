/*
 * Builds UI object trees in code: a helper creates a child with a rectangle, adds components to it
 * and returns the piece the caller continues with. The helpers are layered. AddObject creates and
 * optionally places, AddText builds on it, and buttons, input fields and toggles lay such a text
 * over their own rectangle. Windows use the same AddObject for their root. The one thing kept
 * between calls is the default font.
 */
#include "core/ui/CanvasConstructor.h"

#include "core/services/ServiceContainer.h"
#include "core/ui/ChangeToggle.h"
#include "platform/engine/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace QEV {

namespace {

    // The anchors sit on opposite corners of the parent, so a zero size change makes the child
    // exactly as large as the parent.
    constexpr Engine::Vector4 Stretch { 0.0f, 0.0f, 1.0f, 1.0f };
    // Both anchors lie on the parent's top edge: the width follows the parent, while the y size
    // change is the whole height.
    constexpr Engine::Vector4 AcrossTop { 0.0f, 1.0f, 1.0f, 1.0f };

    // Sets anchors and size only; the pivot and anchored position stay as the object was created.
    void StretchOver(Engine::RectTransform& rect)
    {
        rect.SetAnchorMin({ 0.0f, 0.0f });
        rect.SetAnchorMax({ 1.0f, 1.0f });
        rect.SetSizeDelta({ 0.0f, 0.0f });
    }

    // The size is added to the span between the anchors, not absolute. Between x anchors 0 and 1,
    // width 0 gives the parent's full width and -20 gives 20 less; with equal anchors the size is
    // the real one.
    void Place(Engine::RectTransform& rect, Engine::Vector4 anchor, Engine::Rect placement, float pivotX, float pivotY)
    {
        rect.SetPivot({ pivotX, pivotY });
        rect.SetAnchorMin({ anchor.x, anchor.y });
        rect.SetAnchorMax({ anchor.z, anchor.w });
        rect.SetAnchoredPosition(placement.position());
        rect.SetSizeDelta(placement.size());
    }

} // namespace

// ---- Windows ------------------------------------------------------------------------------------

CanvasConstructor::CanvasConstructor(std::string nameObj)
    : CanvasConstructor(std::move(nameObj), ServiceContainer::canvas())
{
}

// The other constructor ends here too. The object must be made first, because AddObject fills in
// the rectangle that is then stretched.
CanvasConstructor::CanvasConstructor(std::string nameObj, Engine::RectTransform* canvasRect)
{
    Engine::RectTransform* rect = nullptr;
    baseObject = AddObject(std::move(nameObj), canvasRect, rect);
    StretchOver(*rect);
    baseTran = rect;
}

// ---- Canvases -----------------------------------------------------------------------------------

UI::Canvas* CanvasConstructor::CreateCanvas(std::string nameObj, UI::RenderMode mode, Engine::RectTransform*& outRect)
{
    Engine::SceneObject* object = Engine::SceneObject::Create(std::move(nameObj), Engine::TransformKind::Rect);
    outRect = object->GetRectTransform();
    auto* canvas = object->AddComponent<UI::Canvas>(mode);
    object->AddComponent<UI::GraphicRaycaster>();
    auto* scaler = object->AddComponent<UI::CanvasScaler>();
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(UI::CanvasScaler::ScreenMatchMode::Expand);
    // Raycasters are driven by an event system, so without one the canvas would draw but hear no
    // clicks.
    CreateEventSystemIfNotExist();
    return canvas;
}

Engine::RectTransform* CanvasConstructor::CreateCanvas(std::string nameObj, UI::RenderMode mode, int sortingOrder)
{
    Engine::RectTransform* rect = nullptr;
    UI::Canvas* canvas = CreateCanvas(std::move(nameObj), mode, rect);
    canvas->SetSortingOrder(sortingOrder);
    return rect;
}

Engine::RectTransform* CanvasConstructor::CreateSimpleCanvas()
{
    Engine::RectTransform* rect = CreateCanvas(SimpleCanvasName, UI::RenderMode::ScreenSpaceOverlay, SimpleCanvasSortingOrder);
    // With expand matching, the smaller screen-to-reference ratio sets the scale. A 1400 x 2100
    // screen has ratios 2 and 3, so the scale is 2 and the canvas measures 700 x 1050 units.
    rect->GetSceneObject()->GetComponent<UI::CanvasScaler>()->SetReferenceResolution({ SimpleCanvasReference, SimpleCanvasReference });
    return rect;
}

void CanvasConstructor::CreateEventSystemIfNotExist()
{
    // Keeps repeated canvas creation from adding a second event system while one is found.
    if (Engine::FindObjectOfType<UI::EventSystem>())
        return;
    Engine::SceneObject* object = Engine::SceneObject::Create("EventSystem");
    object->AddComponent<UI::EventSystem>();
    object->AddComponent<UI::StandaloneInputModule>()->SetForceModuleActive(true);
}

// ---- Objects ------------------------------------------------------------------------------------

Engine::SceneObject* CanvasConstructor::AddObject(std::string name, Engine::Transform* parent, Engine::RectTransform*& outRect)
{
    Engine::SceneObject* object = Engine::SceneObject::CreateChild(std::move(name), parent, Engine::TransformKind::Rect);
    outRect = object->GetRectTransform();
    return object;
}

Engine::SceneObject* CanvasConstructor::AddObject(std::string name, Engine::Transform* parent, Engine::RectTransform*& outRect,
    Engine::Vector4 anchor, Engine::Rect rect, float pivotX, float pivotY)
{
    Engine::SceneObject* object = AddObject(std::move(name), parent, outRect);
    Place(*outRect, anchor, rect, pivotX, pivotY);
    return object;
}

Engine::SceneObject* CanvasConstructor::AddObject(std::string name, Engine::Transform* parent, Engine::Vector4 anchor,
    Engine::Rect rect, float pivotX, float pivotY)
{
    Engine::RectTransform* ignored = nullptr;
    return AddObject(std::move(name), parent, ignored, anchor, rect, pivotX, pivotY);
}

UI::Text* CanvasConstructor::AddText(Engine::Transform* parent, Engine::Vector4 anchor, Engine::Rect rect, float pivotX, float pivotY)
{
    Engine::SceneObject* object = AddObject("Text", parent, anchor, rect, pivotX, pivotY);
    auto* text = object->AddComponent<UI::Text>();
    text->SetFont(defaultFont());
    text->SetColor(UI::Color::Black());
    text->SetAlignment(UI::TextAnchor::MiddleCenter);
    // Best fit derives the font size from the rectangle, so the size the caller passes also
    // governs how large the letters get.
    text->SetResizeTextForBestFit(true);
    return text;
}

UI::Text* CanvasConstructor::AddText(Engine::Transform* parent, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, float height)
{
    // The height adds to the anchor span: with equal y anchors it is the text's full height, while
    // with y anchors 0 and 1 a height of 0 already fills the parent.
    return AddText(parent, { anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y }, { 0.0f, 0.0f, 0.0f, height }, 0.5f, 0.5f);
}

UI::Text* CanvasConstructor::AddText(std::string label, Engine::Transform* parent, float height, float positionY)
{
    // positionY counts downwards from the parent's top edge and is negated because y grows
    // upwards. With height 40 and positionY 100 the text covers the strip from 100 to 140 below
    // the top.
    UI::Text* text = AddText(parent, AcrossTop, { 0.0f, -positionY, 0.0f, height }, 0.5f, 1.0f);
    text->SetText(std::move(label));
    return text;
}

Engine::RectTransform* CanvasConstructor::AddHorizontal(Engine::Transform* parent)
{
    Engine::RectTransform* rect = nullptr;
    Engine::SceneObject* object = AddObject("Horizontal", parent, rect);
    auto* group = object->AddComponent<UI::HorizontalLayoutGroup>();
    group->SetSpacing(RowSpacing);
    group->SetPadding({ RowPadding, RowPadding, RowPadding, RowPadding });
    return rect;
}

Engine::RectTransform* CanvasConstructor::AddHorizontal(Engine::Transform* parent, float height, float positionY)
{
    Engine::RectTransform* rect = AddHorizontal(parent);
    // Measured downwards like the label: rows 40 high at 0, 50 and 100 leave gaps of 10.
    Place(*rect, AcrossTop, { 0.0f, -positionY, 0.0f, height }, 0.5f, 1.0f);
    return rect;
}

Engine::RectTransform* CanvasConstructor::AddVertical(Engine::Transform* parent)
{
    Engine::RectTransform* rect = nullptr;
    AddObject("Vertical", parent, rect)->AddComponent<UI::VerticalLayoutGroup>();
    return rect;
}

UI::Button* CanvasConstructor::AddButton(Engine::Transform* parent, std::string label, std::function<void()> onClick)
{
    Engine::RectTransform* rect = nullptr;
    Engine::SceneObject* object = AddObject("Button", parent, rect);
    auto* image = object->AddComponent<UI::Image>();
    image->SetColor(BodyColor);
    auto* button = object->AddComponent<UI::Button>();
    button->SetTargetGraphic(image);
    AddText(rect, Stretch, {}, 0.5f, 0.5f)->SetText(std::move(label));
    // Calling an empty std::function throws, so an unset handler must not be registered.
    if (onClick)
        button->onClick.AddListener(std::move(onClick));
    return button;
}

UI::InputField* CanvasConstructor::AddInputField(Engine::Transform* parent)
{
    Engine::RectTransform* rect = nullptr;
    Engine::SceneObject* object = AddObject("InputField", parent, rect);
    auto* image = object->AddComponent<UI::Image>();
    auto* input = object->AddComponent<UI::InputField>();
    input->SetTargetGraphic(image);
    UI::Text* text = AddText(rect, Stretch, {}, 0.5f, 0.5f);
    // Keeps tags typed by the user visible as plain characters instead of being applied as
    // formatting.
    text->SetSupportRichText(false);
    input->SetTextComponent(text);
    return input;
}

UI::Toggle* CanvasConstructor::AddToggle(Engine::Transform* parent, std::string label, bool isOn, ToggleHandler onChange)
{
    Engine::RectTransform* rect = nullptr;
    Engine::SceneObject* object = AddObject("Toggle", parent, rect);
    object->AddComponent<UI::Image>()->SetColor(BodyColor);
    auto* toggle = object->AddComponent<UI::Toggle>();

    Engine::RectTransform* flagRect = nullptr;
    Engine::SceneObject* flagObject = AddObject("Flag", rect, flagRect);
    // With zero size the flag fills exactly the span of its anchors, which ChangeToggle::OnChange
    // then switches between the two halves.
    flagRect->SetSizeDelta({ 0.0f, 0.0f });
    auto* flag = flagObject->AddComponent<UI::Image>();
    toggle->SetTargetGraphic(flag);

    // Created after the flag, so it is the later sibling and is drawn over it.
    UI::Text* text = AddText(rect, Stretch, {}, 0.5f, 0.5f);
    text->SetText(std::move(label));

    // Set before the listener is added, so this assignment does not reach OnChange. The direct
    // call further down draws the first state, even if isOn equals the value the toggle already
    // had.
    toggle->SetIsOn(isOn);
    auto* change = object->AddComponent<ChangeToggle>();
    // OnChange skips the drawing while background is null, so this must be filled before the first
    // call.
    change->background = flag;
    change->label = text;
    change->toggle = toggle;
    toggle->onValueChanged.AddListener(change, &ChangeToggle::OnChange);
    // Draw the flag before the caller listens, so that only later changes reach it.
    change->OnChange(isOn);
    if (onChange)
        change->OnChangeEvent += std::move(onChange);
    return toggle;
}

Engine::RectTransform* CanvasConstructor::AddRectView(Engine::Transform* parent, float contentHeight, Engine::RectTransform*& viewTran)
{
    Engine::SceneObject* view = AddObject("RectView", parent, viewTran);
    viewTran->SetPivot({ 0.5f, 1.0f });
    auto* scroll = view->AddComponent<UI::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetViewport(viewTran);
    view->AddComponent<UI::Image>()->SetColor(ScrollTint);
    // The mask clips children to the image on the same object, so it depends on the image added
    // above.
    view->AddComponent<UI::Mask>();

    Engine::RectTransform* content = nullptr;
    // The width follows the view and only the height is fixed: content 900 high in a view of 300
    // leaves 600 to scroll.
    AddObject("Content", viewTran, content, AcrossTop, { 0.0f, 0.0f, 0.0f, contentHeight }, 0.5f, 1.0f);
    scroll->SetContent(content);
    return content;
}

const UI::Font* CanvasConstructor::defaultFont()
{
    // Only a found font is kept; after a null answer the next call looks again.
    if (!_defaultFont)
        _defaultFont = UI::Fonts::GetBuiltinResource(UI::Fonts::Arial);
    return _defaultFont;
}

} // namespace QEV
