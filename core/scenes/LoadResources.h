#pragma once
// LoadResources: the routine that loads the scene loader's queue behind the fade, one loadable at
// a time, from the head of the queue, each entry at most once per run (a loadable whose load ends
// without finishing is not retried for ever). Progress moves towards the share of the queue done
// at most 1 per scaled second; a loadable that reports bytes shows them with a wait message in the
// service message. At its end the queue is empty. Made by SceneLoaderBase::LoadResourcesAction.
#include "core/scenes/ILoadable.h"
#include "core/services/ServiceMessage.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace QEV::SceneManagement {

class LoadResources final : public Engine::IRoutine {
public:
    LoadResources();

    bool MoveNext() override;
    const Engine::Yield& Current() const override { return _current; }
    void Reset() override { }

    // The routine that loads one loadable: its own routine stepped here (nested routines on a
    // stack, so progress is reported at every step), waits handed to the host.
    Engine::Routine HandleLoadable(std::shared_ptr<ILoadable> loadable);
    void UpdateLoadPercent(float progress);
    void HandleMessage(const std::string& bytes);

    float load_percent { 0.0f };
    std::string loading_message;
    Engine::Handle<ServiceMessage> service_mes;
    bool continueLoad { true };
    float done_percent { 0.0f };

private:
    Engine::Yield _current {};
    // Loadables this run has already handed to HandleLoadable.
    std::vector<const ILoadable*> _visited;
    size_t _queueLength { 1 };
};

} // namespace QEV::SceneManagement
