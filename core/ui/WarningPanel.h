#pragma once
// WarningPanel: the framework's single, code-driven message box, made from the template
// "WarningPanel" on the service canvas and configured by chained setters (title, message,
// picture, toggle, accept and cancel buttons, background tap, progress). Its agent is the panel
// shown last; Show while one is shown makes a second panel above the first. Below the screen
// fade (the default) it is placed directly under the fade, so a later panel is drawn above an
// earlier one and the fade above both; above the fade it is the canvas's last child and never an
// ordered view. Closing fires "Hide" and destroys the panel 0.5 s of real time later; all timing
// is real time, so panels work during a pause.
//
// Without the template every Show gives an empty panel, a bare component on the service
// container: setters change nothing, TryGetToggleValue answers false and HideMessage destroys the
// component at once. Main thread only.
#include "core/services/AgentObject.h"
#include "core/ui/IOrderedView.h"
#include "core/utility/Delegate.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string>
#include <string_view>
#include <vector>

namespace QEV {

class WarningPanel : public AgentObject<WarningPanel>, public IOrderedView, public UI::IPointerClickHandler {
public:
    using Action = Delegate<void()>;
    class EndlessIndicatorAction;

    static constexpr const char* prefab_path = "WarningPanel";
    // The built-in picture of the no-connection dialogue.
    static constexpr const char* no_internet_sprite = "Nointernet";
    static constexpr float NoTimedClose = -20.0f;

    // ---- Showing (static) ---------------------------------------------------------------------
    static WarningPanel* Show(bool layer_above_fade = false, bool isOrderedView = true);
    static WarningPanel* Show(const std::string& message, bool layer_above_fade = false, bool isOrderedView = true);
    // A literal message would otherwise pick the bool overload.
    static WarningPanel* Show(const char* message, bool layer_above_fade = false, bool isOrderedView = true)
    {
        return Show(std::string(message ? message : ""), layer_above_fade, isOrderedView);
    }
    static bool IsShown() { return Instance() != nullptr; }
    static void Hide();

    // ---- Ready-made dialogues -----------------------------------------------------------------
    static WarningPanel* ShowPleaseWait(bool layer_above_fade = false, bool externalLink = true);
    static WarningPanel* ShowWarningTryLater(bool layer_above_fade = false, bool isOrderedView = true);
    static WarningPanel* ShowNoConnection(bool layer_above_fade = false, bool isOrderedView = true);
    static WarningPanel* ShowUpdateApplication();

    // ---- Setters (chained) --------------------------------------------------------------------
    WarningPanel* SetTitle(const std::string& message);
    WarningPanel* SetMessage(const std::string& message);
    // The picture by sprite name; a tap on it runs the accept actions. Blinking swings its alpha
    // between the current value and 0.25 (from 1) or 1 (otherwise) over 1 s, back and forth.
    WarningPanel* SetImage(std::string_view sprite, bool isBlinking);
    // An empty label hides the toggle; otherwise it is shown, set without notifying, and hears
    // only on_toggle.
    WarningPanel* SetToggle(const std::string& toggle_message, std::function<void(bool)> on_toggle, bool def_value);
    bool TryGetToggleValue(bool& value) const;
    WarningPanel* OnAccept(Action on_accept, bool close_on_accept);
    WarningPanel* OnCancel(Action on_cancel, bool cloase_on_cancel);
    // A tap on the dimmed background; an earlier closing is taken out first.
    WarningPanel* OnFadeClick(Action on_fade_click, bool close_on_click);
    WarningPanel* SetEndlessProgress(bool with_rotation);
    WarningPanel* SetProgress(float percent);
    WarningPanel* HideProgressIndicator();

    // ---- Closing ------------------------------------------------------------------------------
    void HideMessage();
    WarningPanel* HideMessage(float delay);

    // ---- Template parts -----------------------------------------------------------------------
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::SceneObject> panel;
    Engine::Handle<UI::Text> tigle_text;
    Engine::Handle<UI::Text> warning_text;
    Engine::Handle<UI::Toggle> toggle;
    Engine::Handle<UI::Text> toggle_text;
    Engine::Handle<UI::Image> image;
    Engine::Handle<UI::Image> process_indicator;
    Engine::Handle<UI::Button> accept_button;
    Engine::Handle<UI::Button> cancel_button;

    // ---- Run-time -----------------------------------------------------------------------------
    std::vector<Action> click_on_fade;
    bool is_empty_prefab { false };
    bool endless_process_enabled { false };
    float close_delay { NoTimedClose };
    bool disposed { false };
    bool ordered_view { false };
    std::string image_sprite;

    void OnVisibilityChanged(bool visible) override;
    void OnPointerClick(UI::PointerEventData& eventData) override;

protected:
    WarningPanel() = default;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Close() { HideMessage(); }
    void DestroyPanel();
    void StartEndlessIndicator();
    void StopEndless();
    void StartBlinking();
    static void PlaceBelowFade(Engine::SceneObject& copy);

    UI::ListenerList<>::Token _acceptClose {};
    UI::ListenerList<>::Token _cancelClose {};
    bool _acceptCloses { false };
    bool _cancelCloses { false };
    bool _endlessOnce { false };
    bool _blinking { false };
    bool _imageClickHooked { false };
};

// Every frame: the fill ping-pongs over 0..1 in real time (up in one second, down in the next);
// at either end the indicator's horizontal scale turns over.
class WarningPanel::EndlessIndicatorAction final : public Engine::IRoutine {
public:
    explicit EndlessIndicatorAction(UI::Image* fill);
    bool MoveNext() override;
    const Engine::Yield& Current() const override { return _current; }
    void Reset() override { }

    Engine::Handle<UI::Image> fillImage;

private:
    Engine::Yield _current {};
};

namespace Linker {
class WarningPanel final : public QEV::WarningPanel {
};
} // namespace Linker

} // namespace QEV
