/*
 * Puts a message panel on screen from a template and takes it away again. Show creates the panel,
 * records it in the shared agent handle and may enter it in the ordered views; the chained setters
 * then fill in its parts and attach actions, each returning the panel. Closing goes through
 * HideMessage, which starts the hide animation and leaves the removal to DestroyPanel after a
 * delay. Show does not close an earlier panel, so several can exist at once and agent refers to
 * the latest one shown.
 */
#include "core/ui/WarningPanel.h"

#include "core/CoreReset.h"
#include "core/localization/LocalizationManager.h"
#include "core/services/ConstSettings.h"
#include "core/services/DelayedCallHandler.h"
#include "core/services/ServiceFade.h"
#include "core/ui/EndlessRotation.h"
#include "core/ui/OrderedViewsManager.h"
#include "core/ui/PointerClickHandler.h"
#include "core/utility/Utils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

#include <cmath>
#include <stdexcept>

namespace QEV {

namespace {

using Lang = Languages::Language;

// The time the hide animation gets before DestroyPanel removes the object.
constexpr float kCloseSeconds = 0.5f;

bool IsRussian() { return LocalizationManager::GetLanguage() == Lang::Russian; }

// A line the template does not have is skipped silently. The object is switched on as well, so a
// line may start hidden in the template.
void SetLine(const Engine::Handle<UI::Text>& line, const std::string& text)
{
    if (UI::Text* found = line.Get()) {
        found->GetSceneObject()->SetActive(true);
        found->SetText(text);
    }
}

// 0..1 and back over two seconds.
float PingPong(double time)
{
    // The remainder is taken in double, before narrowing, so that a long running time keeps its
    // fraction. Times 0.5 and 1.5 both give 0.5; 2.0 gives 0 again.
    double phase = std::fmod(time, 2.0);
    return static_cast<float>(phase > 1.0 ? 2.0 - phase : phase);
}

const char* PleaseWaitText(Lang lang)
{
    switch (lang) {
    case Lang::Arabic: return "ارجوك انتظر";
    case Lang::Chinese: return "请耐心等待";
    case Lang::French: return "S'il vous plaît, attendez";
    case Lang::German: return "Warten Sie mal";
    case Lang::Italian: return "Attendere prego";
    case Lang::Polish: return "Proszę czekać";
    case Lang::Portuguese: return "Por favor aguarde";
    case Lang::Russian: return "Пожалуйста, подождите";
    case Lang::Spanish: return "Por favor espera";
    default: return "Please wait";
    }
}

// Swings the picture's alpha between its starting value and a second one until the picture is
// gone. The handle is read again on each frame because the image may be destroyed between two of
// them.
Engine::Routine Blink(Engine::Handle<UI::Image> picture)
{
    UI::Image* start = picture.Get();
    if (!start)
        co_return;
    const float from = start->alpha();
    // A fully opaque picture fades down to 0.25, any other rises to 1. Starting at 0.4, the alpha
    // after half a second is 0.4 + 0.6 x 0.5 = 0.7.
    const float to = from == 1.0f ? 0.25f : 1.0f;
    // Counting from the start makes the first step 0, so the alpha does not jump when blinking
    // begins.
    const double began = Engine::Time::unscaledTime();
    for (;;) {
        UI::Image* image = picture.Get();
        if (!image)
            co_return;
        float t = PingPong(Engine::Time::unscaledTime() - began);
        image->SetAlpha(from + (to - from) * t);
        co_yield Engine::NextFrame {};
    }
}

} // namespace

// ---- Showing ----------------------------------------------------------------------------------

void WarningPanel::PlaceBelowFade(Engine::SceneObject& copy)
{
    // The fade first, so that it cannot be made later beneath the panel.
    if (!ServiceFade::Instance() && Engine::Resources::LoadTemplate(ServiceFade::path))
        ServiceFade::CheckUIAgent(ServiceFade::path, true);
    ServiceFade* fade = ServiceFade::Instance();
    Engine::Transform* fadeTransform = fade ? fade->GetTransform() : nullptr;
    // Sibling order is drawing order, and indices compare only under one parent. The new panel
    // takes the fade's index, say 3, and the fade moves up to 4; without a shared parent the panel
    // goes beneath all its siblings.
    if (fadeTransform && fadeTransform->parent() == copy.GetTransform()->parent())
        copy.GetTransform()->SetSiblingIndex(fadeTransform->GetSiblingIndex());
    else
        copy.GetTransform()->SetAsFirstSibling();
}

// Answers null only when the copy cannot be made or carries no WarningPanel; a missing template
// gives an empty panel instead, so callers must still test the result before chaining.
WarningPanel* WarningPanel::Show(bool layer_above_fade, bool isOrderedView)
{
    RegisterCoreResetHandler();
    agent.Reset(); // the shown panel stays on screen until it is closed
    const Engine::Template* found = Engine::Resources::LoadTemplate(prefab_path);
    if (!found) {
        Detail::WarnPrefabNotFound(typeid(WarningPanel), prefab_path);
        auto* empty = ServiceContainer::AddComponent<Linker::WarningPanel>();
        // The setters test this flag and return at once, so a chain of calls on the empty panel
        // works without showing anything.
        empty->is_empty_prefab = true;
        return empty;
    }
    Engine::SceneObject* copy = ServiceContainer::InstantiateUI(*found, false);
    if (!copy)
        return nullptr;
    if (!layer_above_fade)
        PlaceBelowFade(*copy);
    // Switched on only after its place relative to the fade is settled.
    copy->SetActive(true);
    WarningPanel* shown = copy->GetComponent<WarningPanel>();
    if (!shown) {
        Engine::Log::Error("WarningPanel: the template \"WarningPanel\" carries no warning panel");
        Engine::Destroy(copy);
        return nullptr;
    }
    agent = shown;
    // A panel above the fade never joins the ordered views, even when isOrderedView is true, as in
    // ShowUpdateApplication.
    if (!layer_above_fade && isOrderedView) {
        shown->ordered_view = true;
        OrderedViewsManager::AddView(shown, 0);
    }
    if (Engine::Animator* animation = shown->animator.Get())
        animation->SetTrigger("Show");
    return shown;
}

WarningPanel* WarningPanel::Show(const std::string& message, bool layer_above_fade, bool isOrderedView)
{
    WarningPanel* shown = Show(layer_above_fade, isOrderedView);
    return shown ? shown->SetMessage(message) : nullptr;
}

void WarningPanel::Hide()
{
    if (WarningPanel* shown = Instance())
        shown->HideMessage();
}

// ---- Ready-made dialogues ---------------------------------------------------------------------

WarningPanel* WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink)
{
    WarningPanel* shown = Show(layer_above_fade, externalLink);
    if (!shown)
        return nullptr;
    return shown->SetMessage(PleaseWaitText(LocalizationManager::GetLanguage()))
        ->SetEndlessProgress(true)
        ->OnFadeClick({}, true);
}

WarningPanel* WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView)
{
    // A panel already on screen is returned with its own text, so setters the caller chains on the
    // result change that panel.
    if (IsShown())
        return Instance();
    return Show(IsRussian() ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                            : "Oh, something broken. Please try again later.",
        layer_above_fade, isOrderedView);
}

WarningPanel* WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView)
{
    WarningPanel* shown = Show(layer_above_fade, isOrderedView);
    return shown ? shown->SetImage(no_internet_sprite, true) : nullptr;
}

WarningPanel* WarningPanel::ShowUpdateApplication()
{
    WarningPanel* shown = Show(true, true);
    if (!shown)
        return nullptr;
    bool russian = IsRussian();
    shown->SetMessage(russian ? "Пожалуйста, обновите игру!" : "Please update!")
        ->SetTitle(russian ? "Вышло важное обновление!" : "Update is available!");
    Engine::Handle<WarningPanel> self = shown;
    // On Android the panel stays open after the market page is opened, so the request is still
    // there when the player returns; on other platforms accept just closes it.
    return shown->OnAccept(Action([self] {
        if (Engine::Application::Platform() == Engine::RuntimePlatform::Android)
            Engine::Application::OpenURL(ConstSettings::GetApplicationMarketURL());
        else if (WarningPanel* panel = self.Get())
            panel->HideMessage();
    }), false);
}

// ---- Setters ----------------------------------------------------------------------------------

WarningPanel* WarningPanel::SetTitle(const std::string& message)
{
    if (!is_empty_prefab)
        SetLine(tigle_text, message);
    return this;
}

WarningPanel* WarningPanel::SetMessage(const std::string& message)
{
    if (!is_empty_prefab)
        SetLine(warning_text, message);
    return this;
}

WarningPanel* WarningPanel::SetImage(std::string_view sprite, bool isBlinking)
{
    UI::Image* picture = image.Get();
    if (is_empty_prefab || !picture)
        return this;
    image_sprite = std::string(sprite);
    picture->GetSceneObject()->SetActive(true);
    // Hooked once per panel: a second SetImage would otherwise subscribe again and one tap would
    // run the accept listeners twice.
    if (!_imageClickHooked) {
        _imageClickHooked = true;
        Engine::SceneObject* object = picture->GetSceneObject();
        PointerClickHandler* relay = object->GetComponent<PointerClickHandler>();
        if (!relay)
            relay = object->AddComponent<PointerClickHandler>();
        Engine::Handle<WarningPanel> self = this;
        // A tap on the picture counts as accept. It raises the button's event directly, so it
        // works even if the button itself is not shown.
        relay->SubscribeClick(PointerClickHandler::Handler(this, [self](UI::PointerEventData&) {
            if (WarningPanel* panel = self.Get(); panel && panel->accept_button)
                panel->accept_button->onClick.Invoke();
        }));
    }
    if (isBlinking) {
        _blinking = true;
        StartBlinking();
    }
    return this;
}

WarningPanel* WarningPanel::SetToggle(const std::string& toggle_message, std::function<void(bool)> on_toggle, bool def_value)
{
    UI::Toggle* box = toggle.Get();
    if (is_empty_prefab || !box)
        return this;
    // An empty message means no toggle: the box is hidden, and its value and listeners stay as
    // they were.
    if (toggle_message.empty()) {
        box->GetSceneObject()->SetActive(false);
        return this;
    }
    box->GetSceneObject()->SetActive(true);
    SetLine(toggle_text, toggle_message);
    // The old listeners go and the default is set silently before on_toggle is added, so the new
    // listener hears later changes but not the default.
    box->onValueChanged.RemoveAllListeners();
    box->SetIsOnWithoutNotify(def_value);
    if (on_toggle)
        box->onValueChanged.AddListener(std::move(on_toggle));
    return this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const
{
    const UI::Toggle* box = toggle.Get();
    if (is_empty_prefab || !box)
        return false;
    // The value is written only when the answer is true; otherwise the caller's variable keeps
    // what it held.
    value = box->isOn();
    return true;
}

WarningPanel* WarningPanel::OnAccept(Action on_accept, bool close_on_accept)
{
    UI::Button* button = accept_button.Get();
    if (is_empty_prefab || !button)
        return this;
    button->GetSceneObject()->SetActive(true);
    // Actions add up over repeated calls; a later OnAccept does not replace an earlier action.
    if (!on_accept.IsNull())
        button->onClick.AddListener([on_accept] { on_accept(); });
    // The flag keeps Close to a single listener however often OnAccept asks for it.
    if (close_on_accept && !_acceptCloses) {
        _acceptCloses = true;
        _acceptClose = button->onClick.AddListener(this, [this] { Close(); });
    }
    return this;
}

WarningPanel* WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel)
{
    UI::Button* button = cancel_button.Get();
    if (is_empty_prefab || !button)
        return this;
    button->GetSceneObject()->SetActive(true);
    if (!on_cancel.IsNull())
        button->onClick.AddListener([on_cancel] { on_cancel(); });
    // As with accept, Close is attached at most once, while the cancel actions accumulate.
    if (cloase_on_cancel && !_cancelCloses) {
        _cancelCloses = true;
        _cancelClose = button->onClick.AddListener(this, [this] { Close(); });
    }
    return this;
}

WarningPanel* WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click)
{
    if (is_empty_prefab)
        return this;
    // The closing entry is taken out and put back last, so that it runs after all the other
    // actions. OnFadeClick(A, true) followed by (B, true) leaves A, B, Close; with (B, false) it
    // leaves A, B, and a tap no longer closes.
    const Action closing(this, &WarningPanel::Close);
    std::erase(click_on_fade, closing);
    if (!on_fade_click.IsNull())
        click_on_fade.push_back(on_fade_click);
    if (close_on_click)
        click_on_fade.push_back(closing);
    return this;
}

WarningPanel* WarningPanel::SetEndlessProgress(bool with_rotation)
{
    UI::Image* indicator = process_indicator.Get();
    // Works once per panel: after SetProgress or HideProgressIndicator has stopped the animation,
    // another call does not restart it.
    if (is_empty_prefab || !indicator || _endlessOnce)
        return this;
    _endlessOnce = true;
    indicator->GetSceneObject()->SetActive(true);
    if (with_rotation && !indicator->GetSceneObject()->GetComponent<EndlessRotation>())
        indicator->GetSceneObject()->AddComponent<EndlessRotation>();
    endless_process_enabled = true;
    StartEndlessIndicator();
    return this;
}

WarningPanel* WarningPanel::SetProgress(float percent)
{
    if (is_empty_prefab)
        return this;
    // The endless routine writes the fill amount on every frame and would overwrite the value set
    // here.
    StopEndless();
    try {
        UI::Image* indicator = process_indicator.Get();
        // A missing indicator takes the same path as a failing one: it is logged, and the caller's
        // chain goes on.
        if (!indicator)
            throw std::runtime_error("the panel has no progress indicator");
        indicator->GetSceneObject()->SetActive(true);
        // Despite its name, percent goes straight to the fill amount, which the endless routine
        // drives from 0 to 1: pass 0.5 for half.
        indicator->SetFillAmount(percent);
    } catch (...) {
        Utils::LogCurrentException("Warning Panel progress");
    }
    return this;
}

WarningPanel* WarningPanel::HideProgressIndicator()
{
    if (is_empty_prefab)
        return this;
    StopEndless();
    if (UI::Image* indicator = process_indicator.Get())
        indicator->GetSceneObject()->SetActive(false);
    return this;
}

// ---- Closing ----------------------------------------------------------------------------------

void WarningPanel::HideMessage()
{
    // Several triggers may close the same panel; without this test each would schedule another
    // DestroyPanel.
    if (disposed)
        return;
    disposed = true;
    // An older panel that closes late must not clear the handle of a newer one.
    if (agent.Get() == this)
        agent.Reset();
    if (is_empty_prefab) {
        // A bare component on the service container: only the component goes.
        OrderedViewsManager::RemoveView(this);
        Engine::Destroy(this);
        return;
    }
    if (Engine::Animator* animation = animator.Get())
        animation->SetTrigger("Hide");
    // The wait belongs to DelayedCallHandler because a routine of the panel would stop if its
    // object were switched off meanwhile.
    DelayedCallHandler::DelayedCall(Action(this, &WarningPanel::DestroyPanel), kCloseSeconds, true);
}

// Only sets the countdown, which OnFrame runs down; a new call replaces the time left.
WarningPanel* WarningPanel::HideMessage(float delay)
{
    close_delay = delay;
    return this;
}

void WarningPanel::DestroyPanel()
{
    // Leaves the ordered views before the object goes. Clearing the flag keeps OnDestroy from
    // removing the view a second time.
    if (ordered_view)
        OrderedViewsManager::RemoveView(this);
    ordered_view = false;
    AgentObject::Destroy(GetSceneObject());
}

void WarningPanel::OnDestroy()
{
    // Covers a panel destroyed without passing through DestroyPanel, which would otherwise stay
    // listed as a view.
    if (ordered_view)
        OrderedViewsManager::RemoveView(this);
    AgentObject::OnDestroy();
}

void WarningPanel::OnFrame()
{
    // At -10 or below no countdown is set; between that and zero the time is up.
    if (close_delay <= -10.0f)
        return;
    if (close_delay < 0.0f) {
        close_delay = NoTimedClose;
        HideMessage();
        return;
    }
    // Unscaled time keeps the countdown going while the game is paused. With 0.05 s and frames of
    // 0.02 s it reads 0.03, 0.01, -0.01, and the fourth frame closes.
    close_delay -= Engine::Time::unscaledDeltaTime();
}

// ---- Ordered view and taps --------------------------------------------------------------------

void WarningPanel::OnVisibilityChanged(bool visible)
{
    if (IsDying())
        return;
    Engine::SceneObject* object = GetSceneObject();
    // Tells a real return from a repeated call: on an object that stayed active the routines still
    // run, and starting them again would double them.
    bool wasActive = object->ActiveSelf();
    object->SetActive(visible);
    // A panel that is already closing must not become the current one again.
    if (!visible || disposed)
        return;
    agent = this;
    if (!wasActive) {
        if (Engine::Animator* animation = animator.Get())
            animation->SetTrigger("Show");
        // Switching the object off stopped its routines.
        if (endless_process_enabled)
            StartEndlessIndicator();
        if (_blinking)
            StartBlinking();
    }
}

void WarningPanel::OnPointerClick(UI::PointerEventData& eventData)
{
    // Only a tap on the dimmed background itself, not one that rose from the panel's parts.
    if (eventData.pointerCurrentRaycast.Get() != GetSceneObject())
        return;
    // Works on a copy because an action may call OnFadeClick, and changing the vector during the
    // loop would invalidate its iterators.
    std::vector<Action> actions = click_on_fade;
    for (Action& action : actions)
        action();
}

// ---- Routines ---------------------------------------------------------------------------------

void WarningPanel::StartEndlessIndicator()
{
    if (UI::Image* indicator = process_indicator.Get())
        StartRoutine(std::make_shared<EndlessIndicatorAction>(indicator));
}

void WarningPanel::StartBlinking()
{
    if (image)
        StartRoutine(Blink(image));
}

void WarningPanel::StopEndless()
{
    // Without endless progress nothing is stopped, so a blinking picture keeps blinking.
    if (!endless_process_enabled)
        return;
    endless_process_enabled = false;
    // StopAllRoutines below ends the blinking too; clearing the flag keeps OnVisibilityChanged
    // from starting it again.
    _blinking = false;
    if (UI::Image* indicator = process_indicator.Get()) {
        // The rotation is a component of its own, which stopping the panel's routines would not
        // reach.
        if (auto* rotation = indicator->GetSceneObject()->GetComponent<EndlessRotation>())
            Engine::Destroy(rotation);
    }
    StopAllRoutines();
}

WarningPanel::EndlessIndicatorAction::EndlessIndicatorAction(UI::Image* fill)
    : fillImage(fill)
{
}

bool WarningPanel::EndlessIndicatorAction::MoveNext()
{
    UI::Image* fill = fillImage.Get();
    // Answering false ends the routine once the indicator is gone.
    if (!fill)
        return false;
    // Follows the engine's clock rather than a start time, so a restarted routine joins the
    // current phase: at 2.5 s the fill is 0.5.
    float amount = PingPong(Engine::Time::unscaledTime());
    fill->SetFillAmount(amount);
    if (amount < 0.01f || amount > 0.99f) {
        Engine::Transform* transform = fill->GetTransform();
        Engine::Vector3 scale = transform->localScale();
        transform->SetLocalScale({ -scale.x, 1.0f, 1.0f });
    }
    return true;
}

} // namespace QEV
