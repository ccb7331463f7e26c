#pragma once
// ServiceMessage: a one-line text shown over everything on the service canvas (template
// "ServiceMessage", last child of the canvas); the scene loader shows download progress with it.
// Without the template a bare stand-by agent is made on the service container and every setter
// does nothing. A timed hide runs in scaled time; a later Show cancels it. Main thread only.
#include "core/services/AgentObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Waits.h"
#include "platform/ui/TextAnchor.h"

#include <string>

namespace UI {
class Text;
}

namespace QEV {

class ServiceMessage : public AgentObject<ServiceMessage> {
public:
    static constexpr const char* path = "ServiceMessage";

    // Shows the text; a duration above 0 hides it after that many scaled seconds. Answers the
    // agent (never null).
    static ServiceMessage* Show(std::string text, float duration);
    // Ignored without an agent or for the stand-by; a delay above 0 hides after it.
    static void Hide(float delay = 0.0f);

    void HideDelay(float delay);
    void HideMessage();
    // Pivot and both anchors at cell a of the 3 x 3 grid read from the top left (0 upper left,
    // 7 lower centre, 8 lower right).
    ServiceMessage& SetPosition(int a);
    ServiceMessage& SetAlligment(UI::TextAnchor alignment);
    ServiceMessage& SetMessage(std::string text);

    Engine::Handle<UI::Text> message;
    bool is_empty_prefab { false };

protected:
    ServiceMessage() = default;
    void OnCreate() override;

private:
    void CancelHide();
    Engine::RoutineHandle _hide {};
};

namespace Linker {
// The concrete message that the template "ServiceMessage" carries (and the stand-by).
class ServiceMessage final : public QEV::ServiceMessage {
};
} // namespace Linker

} // namespace QEV
