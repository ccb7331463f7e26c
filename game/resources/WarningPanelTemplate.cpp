/*
 * Assembles the message box in code and registers the builder under the panel's prefab path.
 * BuildWarningPanel makes the dimmed root with its animator, then the panel and its parts through
 * Part, Label and ButtonPart, and last hands the references to the WarningPanel component on the
 * root. The optional parts are switched off one by one, while the panel object itself stays
 * active.
 */
#include "game/resources/WarningPanelTemplate.h"

#include "core/ui/CanvasConstructor.h"
#include "core/ui/WarningPanel.h"
#include "platform/engine/Animator.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Game {

namespace {

Engine::SceneObject* Part(Engine::SceneObject& parent, const char* name, Engine::Vector2 position, Engine::Vector2 size)
{
    // Both anchors sit in the parent's middle, so the position is an offset from there and the
    // size is absolute, whatever the parent measures.
    Engine::SceneObject* part = Engine::SceneObject::CreateChild(name, parent.GetTransform(), Engine::TransformKind::Rect);
    Engine::RectTransform* rect = part->GetRectTransform();
    rect->SetAnchorMin({ 0.5f, 0.5f });
    rect->SetAnchorMax({ 0.5f, 0.5f });
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return part;
}

UI::Text* Label(Engine::SceneObject& object, int fontSize)
{
    auto* text = object.AddComponent<UI::Text>();
    text->SetFont(QEV::CanvasConstructor::defaultFont());
    text->SetFontSize(fontSize);
    text->SetColor(UI::Color::White());
    text->SetAlignment(UI::TextAnchor::MiddleCenter);
    // Text takes no taps, so a caption does not cover the button or toggle beneath it.
    text->SetRaycastTarget(false);
    return text;
}

UI::Button* ButtonPart(Engine::SceneObject& panel, const char* name, const char* caption, float x)
{
    // With centred pivots the button spans y -270 to -170, 30 units above the lower edge of the
    // 600-high panel. The callers' x of -200 and 200 leave 100 units between the two 300-wide
    // buttons.
    Engine::SceneObject* object = Part(panel, name, { x, -220.0f }, { 300.0f, 100.0f });
    object->AddComponent<UI::Image>()->SetColor(QEV::CanvasConstructor::FlagOnColor);
    auto* button = object->AddComponent<UI::Button>();
    Label(*Part(*object, "Label", { 0.0f, 0.0f }, { 300.0f, 100.0f }), 34)->SetText(caption);
    // Only the object is switched off; the returned button stays valid for wiring.
    object->SetActive(false);
    return button;
}

// A dimmed full-screen background (its tap is the panel's background tap) with a panel: title,
// message, toggle, picture, progress indicator and the accept and cancel buttons, every part
// hidden until a setter shows it. An animator takes the "Show" and "Hide" triggers.
void BuildWarningPanel(Engine::SceneObject& root)
{
    Engine::RectTransform* rootRect = root.EnsureRectTransform();
    rootRect->SetAnchorMin({ 0.0f, 0.0f });
    rootRect->SetAnchorMax({ 1.0f, 1.0f });
    rootRect->SetSizeDelta({ 0.0f, 0.0f });
    root.AddComponent<UI::Image>()->SetColor({ 0.0f, 0.0f, 0.0f, 0.6f });
    auto* animator = root.AddComponent<Engine::Animator>();
    // Unscaled time keeps the box opening and closing while the game's time scale is zero.
    animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    // The clip names match the trigger names, so a change to one needs the same change to the
    // other.
    animator->SetClips({ { "Show", 0.3f }, { "Hide", 0.3f } });

    Engine::SceneObject* panel = Part(root, "Panel", { 0.0f, 0.0f }, { 900.0f, 600.0f });
    panel->AddComponent<UI::Image>()->SetColor(QEV::CanvasConstructor::BodyColor);

    Engine::SceneObject* title = Part(*panel, "Title", { 0.0f, 230.0f }, { 840.0f, 70.0f });
    UI::Text* titleText = Label(*title, 40);
    title->SetActive(false);
    Engine::SceneObject* message = Part(*panel, "Message", { 0.0f, 100.0f }, { 840.0f, 160.0f });
    UI::Text* messageText = Label(*message, 30);
    message->SetActive(false);

    Engine::SceneObject* toggleObject = Part(*panel, "Toggle", { 0.0f, -40.0f }, { 600.0f, 60.0f });
    // The row is 600 wide: the checkmark covers x -295 to -245 and the label -220 to 300, so they
    // stay clear of each other.
    auto* check = Part(*toggleObject, "Checkmark", { -270.0f, 0.0f }, { 50.0f, 50.0f })->AddComponent<UI::Image>();
    auto* toggle = toggleObject->AddComponent<UI::Toggle>();
    // The toggle shows and hides this image to display its state.
    toggle->SetGraphic(check);
    UI::Text* toggleText = Label(*Part(*toggleObject, "Label", { 40.0f, 0.0f }, { 520.0f, 60.0f }), 28);
    toggleObject->SetActive(false);

    // Covers y -88 to 168, the area where the message and the toggle also lie, so a change of size
    // or position affects how they combine.
    Engine::SceneObject* picture = Part(*panel, "Image", { 0.0f, 40.0f }, { 256.0f, 256.0f });
    auto* image = picture->AddComponent<UI::Image>();
    picture->SetActive(false);

    Engine::SceneObject* progress = Part(*panel, "Progress", { 0.0f, -100.0f }, { 120.0f, 120.0f });
    auto* indicator = progress->AddComponent<UI::Image>();
    // Starts empty; progress is shown by raising the fill amount.
    indicator->SetFillAmount(0.0f);
    indicator->SetRaycastTarget(false);
    progress->SetActive(false);

    UI::Button* accept = ButtonPart(*panel, "AcceptButton", "OK", -200.0f);
    UI::Button* cancel = ButtonPart(*panel, "CancelButton", "X", 200.0f);

    // The component gets its parts by direct reference, so the child names can change without
    // breaking these links. A new part needs its own assignment here.
    auto* warning = root.AddComponent<QEV::Linker::WarningPanel>();
    warning->animator = animator;
    warning->panel = panel;
    warning->tigle_text = titleText;
    warning->warning_text = messageText;
    warning->toggle = toggle;
    warning->toggle_text = toggleText;
    warning->image = image;
    warning->process_indicator = indicator;
    warning->accept_button = accept;
    warning->cancel_button = cancel;
}

} // namespace

void RegisterWarningPanelTemplate()
{
    Engine::Resources::RegisterTemplate(QEV::WarningPanel::prefab_path, { QEV::WarningPanel::prefab_path, &BuildWarningPanel });
}

} // namespace Game
