/*
 * Works through the loader's queue one entry at a time, keeping a smoothed progress value and a
 * byte message up to date. Each MoveNext picks the first unfinished, unvisited entry and hands the
 * host a HandleLoadable routine, which has to run to its end before the next MoveNext. That
 * routine reports progress before it hands out a wait and refreshes the message after it. The step
 * that finds nothing left still returns true; the one after it clears the queue and ends.
 */
#include "core/scenes/LoadResources.h"

#include "core/localization/Language.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/utility/Utils.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace QEV::SceneManagement {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

LoadResources::LoadResources()
{
    loading_message = Languages::GetLanguage() == Languages::Russian
        ? " Пожалуйста, подождите, скачивается обновление."
        : " Please wait, the update is downloading.";
    QEVDebugExtensions::Log(QEVDebug::SceneLoader,
        "Load resources for scene count: " + std::to_string(SceneLoaderBase::Loadables().size()));
}

bool LoadResources::MoveNext()
{
    auto& queue = SceneLoaderBase::Loadables();
    if (!continueLoad) {
        if (service_mes)
            ServiceMessage::Hide(0.0f);
        service_mes = {};
        queue.clear();
        _visited.clear();
        QEVDebugExtensions::Log(QEVDebug::SceneLoader, "Load resources for scene done!");
        _current = Engine::NextFrame {};
        return false;
    }
    // Set again only when the scan finds work, so even an empty queue takes one more step before
    // the clean-up branch runs.
    continueLoad = false;
    _current = Engine::NextFrame {};
    _queueLength = std::max<size_t>(queue.size(), 1);
    size_t position = 0;
    // The scan restarts at the head each time. position also counts skipped and null entries: with
    // 4 entries and the first two done, the third starts at done_percent 2 / 4 = 0.5.
    for (const std::shared_ptr<ILoadable>& loadable : queue) {
        if (loadable && !loadable->isDone()
            && std::find(_visited.begin(), _visited.end(), loadable.get()) == _visited.end()) {
            continueLoad = true;
            done_percent = static_cast<float>(position) / static_cast<float>(queue.size());
            _visited.push_back(loadable.get());
            _current = std::make_shared<Engine::Routine>(HandleLoadable(loadable));
            break;
        }
        ++position;
    }
    return true;
}

Engine::Routine LoadResources::HandleLoadable(std::shared_ptr<ILoadable> loadable)
{
    QEVDebugExtensions::Log(QEVDebug::SceneLoader, "Load resources for scene: " + loadable->identifier());
    std::shared_ptr<Engine::IRoutine> own = loadable->GetEnumerator();
    if (!own) {
        co_yield Engine::WaitForEndOfFrame {};
        co_return;
    }
    std::vector<std::shared_ptr<Engine::IRoutine>> stack;
    stack.reserve(5);
    stack.push_back(std::move(own));
    while (!stack.empty()) {
        std::shared_ptr<Engine::IRoutine> top = stack.back();
        bool going = false;
        try {
            going = top->MoveNext();
        } catch (...) {
            // A throw drops only the routine that threw; its parent goes on as if the nested one
            // had ended.
            Utils::LogCurrentException(QEVDebugExtensions::GetTag(QEVDebug::SceneLoader) + "Loadable");
            stack.pop_back();
            continue;
        }
        if (!going) {
            stack.pop_back();
            continue;
        }
        UpdateLoadPercent(loadable->progress());
        Engine::Yield handed = top->Current();
        // Going down into a nested routine costs no frame, because the loop steps it at once.
        if (auto* nested = std::get_if<std::shared_ptr<Engine::IRoutine>>(&handed); nested && *nested) {
            stack.push_back(*nested);
            continue;
        }
        co_yield handed;
        HandleMessage(loadable->GetProgressBytesString());
    }
    co_yield Engine::WaitForEndOfFrame {};
}

void LoadResources::UpdateLoadPercent(float progress)
{
    // With 4 entries, done_percent 0.5 and progress 0.5, the target is 0.5 + 0.5 / 4 = 0.625. From
    // 0.6 with a frame of 0.02 s the value moves to 0.62; min and max stop it from overshooting.
    float target = done_percent + progress / static_cast<float>(_queueLength);
    float step = Engine::Time::deltaTime();
    if (load_percent < target)
        load_percent = std::min(target, load_percent + step);
    else
        load_percent = std::max(target, load_percent - step);
    SceneLoaderBase::ChangeLoadProgress(load_percent);
}

void LoadResources::HandleMessage(const std::string& bytes)
{
    if (!bytes.empty()) {
        if (!service_mes) {
            ServiceMessage* message = ServiceMessage::Show(loading_message, 0.0f);
            message->SetPosition(7).SetAlligment(UI::TextAnchor::UpperRight);
            service_mes = message;
        }
        if (ServiceMessage* message = service_mes.Get())
            message->SetMessage(bytes + loading_message);
    } else if (service_mes) {
        // Empty text, as from a loadable with content_length 0, takes the message down; clearing
        // the handle lets later bytes show a new one.
        service_mes = {};
        ServiceMessage::Hide(0.0f);
    }
}

} // namespace QEV::SceneManagement
