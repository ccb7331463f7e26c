/*
 * Fades a canvas group by moving its alpha over time, and tells receivers when the screen starts
 * to darken or has cleared. FadeScreen finds the agent; FadeAction ends the running job, sets the
 * colour and then either starts a FadeJob or applies the alpha at once. Target alphas above 0.9
 * count as dark and those below 0.01 as clear; values between notify nobody. At most one job is
 * current, held in fadeJob, and its callback is run when it finishes or when a new fade interrupts
 * it.
 */
#include "core/services/ServiceFade.h"

#include "core/CoreReset.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/CoroutineHandler.h"
#include "core/utility/Utils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace QEV {

namespace {

struct ReceiverEntry {
    IFadeCallbackReceiver* receiver { nullptr };
    // Set when the receiver is an engine object: it is skipped and dropped once that dies.
    Engine::ObjectId id {};
    bool engineBound { false };

    // For a receiver that is not an engine object nothing here can tell that it died, so it must
    // be taken out with RemoveReceiver before it goes.
    bool IsAlive() const { return receiver && (!engineBound || Engine::ObjectRegistry::IsAlive(id)); }
};

std::vector<ReceiverEntry>& fade_receivers()
{
    // Never destroyed: a receiver that dies during static destruction at exit still removes
    // itself safely.
    static auto* list = new std::vector<ReceiverEntry>;
    RegisterCoreResetHandler(); // once per process
    return *list;
}

void DropDeadReceivers()
{
    auto& list = fade_receivers();
    list.erase(std::remove_if(list.begin(), list.end(), [](const ReceiverEntry& e) { return !e.IsAlive(); }), list.end());
}

// Clear stands for no colour given: FadeAction then uses the colour the template had.
bool IsClear(UI::Color color) { return color == UI::Color::Clear(); }

} // namespace

// ---- Fades ---------------------------------------------------------------------------------

Engine::RoutineHandle ServiceFade::FadeScreen(float alpha, float duration, Action callback)
{
    return FadeScreen(alpha, duration, std::move(callback), UI::Color::Clear());
}

Engine::RoutineHandle ServiceFade::FadeScreen(float alpha, float duration, Action callback, UI::Color color)
{
    if (CheckUIAgent(path, true))
        return Instance()->FadeAction(alpha, duration, std::move(callback), color);
    // No template: the receivers and the callback still run, so a switch goes on. The thresholds
    // are those of the fade itself.
    if (alpha > 0.9f)
        CallReceivers(true);
    else if (alpha < 0.01f)
        CallReceivers(false);
    RunCallback(callback);
    return {};
}

Engine::RoutineHandle ServiceFade::FadeAction(float alpha, float duration, Action callback, UI::Color color)
{
    // Comes before the rest, so the callback of an interrupted fade runs before the new fade
    // touches colour, receivers or activity.
    FinishJob();
    if (IsClear(color))
        color = default_color;
    if (background)
        background->SetColor(color);
    if (alpha > 0.9f) {
        CallReceivers(true);
        GetSceneObject()->SetActive(true);
    }
    if (duration > 0.0f && fade_group) {
        auto job = std::make_shared<FadeJob>(fade_group.Get(), alpha, duration, std::move(callback));
        // Set before the start, so that Finish() can clear it if the job ends inside Start. The
        // comparison after the start then keeps the handle out of a job that has ended or been
        // replaced meanwhile.
        fadeJob = job;
        Engine::RoutineHandle handle = CoroutineHandler::Start(job);
        if (!handle.IsRunning())
            return {};
        if (fadeJob == job)
            job->job = handle;
        return handle;
    }
    if (fade_group)
        fade_group->SetAlpha(alpha);
    // The dark case was announced above, before the alpha changes; the clear case comes after it,
    // because receivers are told that the screen has become fully visible.
    if (alpha < 0.01f) {
        GetSceneObject()->SetActive(false);
        CallReceivers(false);
    }
    RunCallback(callback);
    return {};
}

float ServiceFade::CurrentAlpha() const { return fade_group ? fade_group->alpha() : 0.0f; }

void ServiceFade::SetAlpha(float alpha)
{
    if (!CheckUIAgent(path, true))
        return;
    FinishJob();
    if (ServiceFade* fade = Instance(); fade && fade->fade_group)
        fade->fade_group->SetAlpha(alpha);
}

void ServiceFade::FinishJob()
{
    // Taken out of the static first, so that a callback which starts another fade finds no current
    // job and does not interrupt this one again.
    std::shared_ptr<FadeJob> job = std::move(fadeJob);
    fadeJob = nullptr;
    if (!job)
        return;
    Utility::QEVDebugExtensions::Warning(Utility::QEVDebug::SceneLoader,
        "ServieFade ► The current dimming operation is interrupted to start a new one.");
    // The handle is stored only after Start returns, so a job interrupted during its start has an
    // empty one and is stopped through the routine itself.
    CoroutineHandler::Stop(job->job);
    CoroutineHandler::Stop(std::static_pointer_cast<Engine::IRoutine>(job));
    Action callback = std::move(job->callback);
    job->callback = nullptr;
    RunCallback(callback);
}

void ServiceFade::ShowLoadingUI()
{
    if (ServiceFade* fade = Instance()) {
        for (auto& child : fade->children) {
            if (child)
                child->SetActive(true);
        }
    }
}

void ServiceFade::HideLoadingUI()
{
    if (ServiceFade* fade = Instance()) {
        for (auto& child : fade->children) {
            if (child)
                child->SetActive(false);
        }
    }
}

void ServiceFade::SceneTransition(bool open, Action callback, float fadeTime)
{
    FadeScreen(open ? 0.0f : 1.0f, fadeTime, std::move(callback));
}

// ---- Receivers -----------------------------------------------------------------------------

void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver)
{
    if (!receiver)
        return;
    // Entries of dead objects go first: a new receiver at a dead one's address would otherwise be
    // taken for a duplicate and not be added.
    DropDeadReceivers();
    auto& list = fade_receivers();
    for (const ReceiverEntry& entry : list) {
        if (entry.receiver == receiver)
            return;
    }
    ReceiverEntry entry { receiver };
    if (auto* object = dynamic_cast<Engine::EngineObject*>(receiver)) {
        entry.id = object->GetObjectId();
        entry.engineBound = true;
    }
    list.push_back(entry);
}

void ServiceFade::RemoveReceiver(IFadeCallbackReceiver* receiver)
{
    auto& list = fade_receivers();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const ReceiverEntry& e) { return e.receiver == receiver; }),
        list.end());
}

std::vector<IFadeCallbackReceiver*> ServiceFade::Receivers()
{
    std::vector<IFadeCallbackReceiver*> live;
    for (const ReceiverEntry& entry : fade_receivers()) {
        if (entry.IsAlive())
            live.push_back(entry.receiver);
    }
    return live;
}

void ServiceFade::CallReceivers(bool dark)
{
    // Over a copy: a receiver may add or remove receivers while it is told.
    std::vector<ReceiverEntry> entries = fade_receivers();
    for (const ReceiverEntry& entry : entries) {
        if (!entry.IsAlive())
            continue;
        // Removed by an earlier receiver of this call: not told any more.
        const auto& list = fade_receivers();
        if (std::none_of(list.begin(), list.end(), [&](const ReceiverEntry& e) { return e.receiver == entry.receiver; }))
            continue;
        // A receiver that throws is logged and the rest are still told.
        try {
            if (dark)
                entry.receiver->OnScreenBeganToGetDark();
            else
                entry.receiver->OnScreenBecameFullyVisible();
        } catch (...) {
            Utils::LogCurrentException("ServiceFade");
        }
    }
}

void ServiceFade::RunCallback(Action& callback)
{
    if (!callback || !callback.IsAlive())
        return;
    try {
        callback();
    } catch (...) {
        Utils::LogCurrentException("Service Fade Callback");
    }
}

void ServiceFade::ResetStatics()
{
    fade_receivers().clear();
    // The job is dropped here without running its callback.
    fadeJob = nullptr;
}

// ---- The agent -----------------------------------------------------------------------------

void ServiceFade::OnCreate()
{
    if (!RegisterAgent())
        return;
    Engine::Transform* transform = GetTransform();
    children.clear();
    for (size_t i = 0; i < transform->ChildCount(); ++i)
        children.emplace_back(transform->GetChild(i)->GetSceneObject());
    fade_group = GetComponent<UI::CanvasGroup>();
    background = GetComponent<UI::Graphic>();
    // Remembered before a fade recolours the background.
    if (background)
        default_color = background->color();
    GetSceneObject()->SetActive(false);
}

// ---- FadeJob -------------------------------------------------------------------------------

ServiceFade::FadeJob::FadeJob(UI::CanvasGroup* group, float targetAlpha, float duration, Action onEnd)
    : alpha(std::clamp(targetAlpha, 0.0f, 1.0f))
    , target(group)
    , callback(std::move(onEnd))
{
    float current = group ? group->alpha() : 0.0f;
    // A constant speed in alpha per second, from wherever the alpha is now. From 0.25 to 1 in 0.5
    // s it is 0.75 / 0.5 = 1.5, so a frame of 0.02 s moves it by 0.03 and about 25 frames reach
    // the target.
    multiplier = duration > 0.0f ? std::fabs(alpha - current) / duration : 0.0f;
}

bool ServiceFade::FadeJob::MoveNext()
{
    if (_ended)
        return false;
    // A destroyed group, or an alpha already at its target, ends the job at once through Finish().
    if (UI::CanvasGroup* group = target.Get(); group && multiplier > 0.0f && group->alpha() != alpha) {
        // Unscaled time keeps fades moving while the game is paused at time scale 0.
        float step = Engine::Time::unscaledDeltaTime() * multiplier;
        float current = group->alpha();
        // Clamped so that the alpha lands exactly on the target and the comparison above can end
        // the job: 0.98 + 0.03 gives 1, not 1.01.
        float next = current < alpha ? std::min(alpha, current + step) : std::max(alpha, current - step);
        group->SetAlpha(next);
        _current = Engine::NextFrame {};
        return true;
    }
    Finish();
    return false;
}

void ServiceFade::FadeJob::Finish()
{
    _ended = true;
    // Cleared before the receivers and the callback run, so a fade they start does not treat this
    // finished job as one to interrupt. If another job is current already, it is left alone.
    if (fadeJob.get() == this)
        fadeJob = nullptr;
    job = {};
    if (alpha < 0.01f) {
        if (UI::CanvasGroup* group = target.Get())
            group->GetSceneObject()->SetActive(false);
        CallReceivers(false);
    }
    Action onEnd = std::move(callback);
    callback = nullptr;
    RunCallback(onEnd);
}

} // namespace QEV
