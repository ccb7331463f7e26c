/*
 * Builds a code prompt from an input field and two buttons and reports a match through an event.
 * Create constructs the window, adds the first handler and then calls Build, whose button
 * callbacks lead to CheckValidPassword and CancelGate. Both of these can end in DestroyWindow,
 * which removes the whole canvas and not just the window's own object.
 */
#include "core/ui/AccessGateWindow.h"

#include "platform/engine/Objects.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace QEV::Utility {

std::shared_ptr<AccessGateWindow> AccessGateWindow::Create(std::string password, std::function<void(std::string)> onSuccess,
    std::string sceneOnCancel, bool destroyWindowOnSuccses)
{
    auto window = std::make_shared<AccessGateWindow>(PassKey {}, std::move(password), std::move(sceneOnCancel), destroyWindowOnSuccses);
    if (onSuccess)
        window->OnSuccess += std::move(onSuccess);
    // Building is a separate step because shared_from_this works only once a shared_ptr owns the
    // object, which is not yet so inside the constructor.
    window->Build();
    return window;
}

AccessGateWindow::AccessGateWindow(PassKey, std::string password, std::string sceneOnCancel, bool destroyOnSuccess)
    : CanvasConstructor("AccessGate", CreateSimpleCanvas())
    , targetValue(std::move(password))
    , destroyWindowOnSuccses(destroyOnSuccess)
    , returnToSceneOnCancel(std::move(sceneOnCancel))
{
    if (Engine::Transform* canvas = baseTran->parent())
        _canvas = canvas->GetSceneObject();
}

void AccessGateWindow::Build()
{
    Engine::RectTransform* root = baseTran.Get();
    // The anchors span 60% of the parent's width and 40% of its height, centred across and
    // slightly below the middle.
    root->SetAnchorMin({ 0.2f, 0.25f });
    root->SetAnchorMax({ 0.8f, 0.65f });
    baseObject->AddComponent<UI::VerticalLayoutGroup>()->SetSpacing(10.0f);

    UI::InputField* input = AddInputField(root);
    input->SetContentType(UI::InputField::ContentType::Pin);
    input->SetCharacterValidation(UI::InputField::CharacterValidation::Integer);
    passwordInput = input;

    // The buttons hold the window: it lives as long as they do.
    std::shared_ptr<AccessGateWindow> self = shared_from_this();
    AddButton(root, "Enter", [self] { self->CheckValidPassword(); });
    AddButton(root, "Cancel", [self] { self->CancelGate(); });
}

void AccessGateWindow::CheckValidPassword()
{
    UI::InputField* input = passwordInput.Get();
    // The match is on text, not on the number: "042" does not pass for "42". A field that no
    // longer exists ends the check here too.
    if (!OnSuccess || !input || input->text() != targetValue)
        return;
    if (destroyWindowOnSuccses)
        DestroyWindow();
    OnSuccess.Invoke(returnToSceneOnCancel);
}

void AccessGateWindow::DestroyWindow()
{
    Engine::Destroy(_canvas);
}

void AccessGateWindow::CancelGate()
{
    // With a scene to return to, the canvas is not destroyed here; only the load is requested.
    if (returnToSceneOnCancel.empty())
        DestroyWindow();
    else
        Engine::SceneManager::LoadScene(returnToSceneOnCancel);
}

} // namespace QEV::Utility
