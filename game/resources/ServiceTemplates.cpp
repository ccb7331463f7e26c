/*
 * Registers builders that assemble the fade screen and the service message in code, then has the
 * warning panel register its own. Each builder receives a root object, stretches it over its
 * parent, adds the children and finally puts the service's component on the root. Nothing is built
 * at registration; only the builder's address is stored with the path.
 */
#include "game/resources/ServiceTemplates.h"

#include "game/resources/WarningPanelTemplate.h"

#include "core/scenes/LoadingProgressWidgets.h"
#include "core/services/ServiceFade.h"
#include "core/services/ServiceMessage.h"
#include "core/ui/CanvasConstructor.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Game {

namespace {

Engine::RectTransform* Stretch(Engine::SceneObject& object)
{
    // Anchors on the parent's opposite corners with no size delta make the rectangle match the
    // parent and follow its size.
    Engine::RectTransform* rect = object.EnsureRectTransform();
    rect->SetAnchorMin({ 0.0f, 0.0f });
    rect->SetAnchorMax({ 1.0f, 1.0f });
    rect->SetSizeDelta({ 0.0f, 0.0f });
    return rect;
}

Engine::SceneObject* Child(Engine::SceneObject& parent, const char* name)
{
    return Engine::SceneObject::CreateChild(name, parent.GetTransform(), Engine::TransformKind::Rect);
}

// Leaves the raycast setting alone; both callers turn it off on the returned text.
UI::Text* AddLabel(Engine::SceneObject& object, int fontSize)
{
    auto* text = object.AddComponent<UI::Text>();
    text->SetFont(QEV::CanvasConstructor::defaultFont());
    text->SetFontSize(fontSize);
    text->SetColor(UI::Color::White());
    text->SetAlignment(UI::TextAnchor::MiddleCenter);
    return text;
}

// A black full-screen layer that blocks touches, with a loading bar and a percent text below the
// middle; the loading elements start hidden.
void BuildFadeScreen(Engine::SceneObject& root)
{
    Stretch(root);
    // Starts fully transparent; the group's alpha covers the black image and the loading elements
    // together.
    root.AddComponent<UI::CanvasGroup>()->SetAlpha(0.0f);
    root.AddComponent<UI::Image>()->SetColor(UI::Color::Black());

    Engine::SceneObject* bar = Child(root, "LoadingIndicator");
    Engine::RectTransform* barRect = bar->GetRectTransform();
    // Both anchors are one point, centred and a fifth of the way up, so the size delta is the
    // bar's real size, 600 by 24.
    barRect->SetAnchorMin({ 0.5f, 0.2f });
    barRect->SetAnchorMax({ 0.5f, 0.2f });
    barRect->SetSizeDelta({ 600.0f, 24.0f });
    auto* fill = bar->AddComponent<UI::Image>();
    fill->SetColor(UI::Color::White());
    // The root's image is the one meant to take touches, not the bar.
    fill->SetRaycastTarget(false);
    bar->AddComponent<QEV::SceneManagement::LoadingIndicator>();
    bar->SetActive(false);

    Engine::SceneObject* percent = Child(root, "LoadingPercent");
    Engine::RectTransform* percentRect = percent->GetRectTransform();
    percentRect->SetAnchorMin({ 0.5f, 0.2f });
    percentRect->SetAnchorMax({ 0.5f, 0.2f });
    // Shares the bar's anchor point, moved up 40. With centred pivots the bar reaches 12 up and
    // the text 20 down from its own centre, which leaves 8 units between them.
    percentRect->SetAnchoredPosition({ 0.0f, 40.0f });
    percentRect->SetSizeDelta({ 300.0f, 40.0f });
    AddLabel(*percent, 28)->SetRaycastTarget(false);
    percent->AddComponent<QEV::SceneManagement::LoadingPercent>();
    percent->SetActive(false);

    // The loading elements already exist under the root here, though no reference to them is
    // handed over.
    root.AddComponent<QEV::Linker::ServiceFade>();
}

// A stretched holder with one text line, hidden until shown.
void BuildServiceMessage(Engine::SceneObject& root)
{
    Stretch(root);
    Engine::SceneObject* line = Child(root, "Message");
    Engine::RectTransform* rect = line->GetRectTransform();
    rect->SetAnchorMin({ 0.5f, 0.5f });
    rect->SetAnchorMax({ 0.5f, 0.5f });
    rect->SetPivot({ 0.5f, 0.5f });
    rect->SetSizeDelta({ 1200.0f, 60.0f });
    AddLabel(*line, 30)->SetRaycastTarget(false);
    line->SetActive(false);
    root.AddComponent<QEV::Linker::ServiceMessage>();
}

} // namespace

void RegisterServiceTemplates()
{
    Engine::Resources::RegisterTemplate(QEV::ServiceFade::path, { QEV::ServiceFade::path, &BuildFadeScreen });
    Engine::Resources::RegisterTemplate(QEV::ServiceMessage::path, { QEV::ServiceMessage::path, &BuildServiceMessage });
    RegisterWarningPanelTemplate();
}

} // namespace Game
