/*
 * Puts one text on screen through a shared agent and keeps at most one pending hide for it. Show
 * finds or makes the agent, then activates the text's object and fills it in; the hiding methods
 * turn that object off again, at once or through DelayedCallHandler. The handle in _hide ties
 * these paths together: CancelHide stops and clears it before a new timer is stored.
 */
#include "core/services/ServiceMessage.h"

#include "core/services/DelayedCallHandler.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace QEV {

ServiceMessage* ServiceMessage::Show(std::string text, float duration)
{
    if (!CheckUIAgent(path, false) && !Instance()) {
        // Stand-by: the warning of the check call was written; later setters do nothing.
        auto* standBy = ServiceContainer::AddComponent<Linker::ServiceMessage>();
        standBy->is_empty_prefab = true;
    }
    ServiceMessage* agent = Instance();
    // Both the stand-by and an agent without a text come back as they are, so chained setters
    // still have an object to be called on.
    if (agent->is_empty_prefab || !agent->message)
        return agent;
    agent->message->GetSceneObject()->SetActive(true);
    agent->message->SetText(std::move(text));
    // Needed even when duration is 0: after a Show with 2 seconds and then one with 0, the first
    // timer would otherwise hide the second text.
    agent->CancelHide();
    if (duration > 0.0f)
        agent->HideDelay(duration);
    return agent;
}

void ServiceMessage::Hide(float delay)
{
    ServiceMessage* agent = Instance();
    if (!agent || agent->is_empty_prefab)
        return;
    if (delay > 0.0f)
        agent->HideDelay(delay);
    else
        agent->HideMessage();
}

void ServiceMessage::HideDelay(float delay)
{
    CancelHide();
    _hide = DelayedCallHandler::DelayedCallScaled(Bind(this, &ServiceMessage::HideMessage), delay, true);
}

void ServiceMessage::HideMessage()
{
    CancelHide();
    if (message)
        message->GetSceneObject()->SetActive(false);
}

ServiceMessage& ServiceMessage::SetPosition(int a)
{
    if (is_empty_prefab || !message)
        return *this;
    Engine::RectTransform* rect = message->GetSceneObject()->GetRectTransform();
    if (!rect)
        return *this;
    // Column a % 3 counts from the left and row a / 3 from the top, in steps of half the parent; y
    // is subtracted from 1 because it grows upwards. For a = 5, column 2 gives x = 1 and row 1
    // gives y = 0.5, the middle of the right edge.
    Engine::Vector2 point { static_cast<float>(a % 3) * 0.5f, 1.0f - static_cast<float>(a / 3) * 0.5f };
    rect->SetPivot(point);
    rect->SetAnchorMin(point);
    rect->SetAnchorMax(point);
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(UI::TextAnchor alignment)
{
    if (!is_empty_prefab && message)
        message->SetAlignment(alignment);
    return *this;
}

ServiceMessage& ServiceMessage::SetMessage(std::string text)
{
    if (!is_empty_prefab && message)
        message->SetText(std::move(text));
    return *this;
}

void ServiceMessage::OnCreate()
{
    if (!RegisterAgent())
        return;
    message = GetComponentInChildren<UI::Text>(true);
}

void ServiceMessage::CancelHide()
{
    if (!_hide.IsNull())
        DelayedCallHandler::StopDelayedCall(_hide);
    _hide = {};
}

} // namespace QEV
