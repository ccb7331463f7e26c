/*
 * Keeps a pool of finger objects and a list of known tutorials in static state. A request reuses
 * the first free finger and otherwise makes a new one from the template, marked as taken before
 * the caller gets it. Scenes may destroy fingers at will, so the pool holds handles and drops dead
 * ones while it searches.
 */
#include "shell/tutorials/FingerManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "shell/ShellReset.h"
#include "shell/tutorials/FingerTutorial.h"
#include "shell/tutorials/FingerUtils.h"

#include <algorithm>
#include <string>

using QEV_Tutorials::Finger;

namespace {

// The skeleton data of the template: a code template shows its components only in a copy, so a
// copy is made and destroyed at once.
Skeleton::SkeletonDataPtr TemplateSkeletonData(const Engine::Template& prefab)
{
    Engine::SceneObject* probe = Engine::Instantiate(prefab);
    if (!probe)
        return nullptr;
    // Read out before the probe is destroyed, because the component goes with it.
    Skeleton::SkeletonDataPtr data;
    if (auto* skeleton = probe->GetComponentInChildren<Skeleton::SkeletonAnimation>(true))
        data = skeleton->skeletonData();
    Engine::DestroyImmediate(probe);
    return data;
}

// A finger already being destroyed may still resolve through its handle, so the dying state is
// tested as well.
bool IsGone(const Engine::Handle<Finger>& entry)
{
    const Finger* finger = entry.Get();
    return !finger || finger->IsDying();
}

} // namespace

void FingerManager::Init()
{
    if (_isInited)
        return;
    QEV::RegisterShellResetHandler();
    // Without a template FingerUtils gets null data, and the flag is still set, so a later Init
    // does not try again until ResetStatics.
    const Engine::Template* prefab = Engine::Resources::LoadTemplate(PREFAB_PATH);
    QEV_Tutorials::FingerUtils::Init(prefab ? TemplateSkeletonData(*prefab) : nullptr);
    _isInited = true;
}

Finger* FingerManager::GetAvaliableFinger()
{
    QEV::RegisterShellResetHandler();
    for (size_t i = 0; i < fingerList.size();) {
        if (IsGone(fingerList[i])) {
            // The next entry slides into index i, so i stays. For gone, busy, free: the first is
            // erased, busy is then seen at 0, and free is returned from 1.
            fingerList.erase(fingerList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Finger* finger = fingerList[i].Get();
        if (finger->isAvaliable()) {
            finger->Occupy();
            return finger;
        }
        ++i;
    }
    return CreateNewFinger();
}

Finger* FingerManager::CreateNewFinger()
{
    QEV::RegisterShellResetHandler();
    const Engine::Template* prefab = Engine::Resources::LoadTemplate(PREFAB_PATH);
    if (!prefab) {
        Engine::Log::Error(std::string("FingerManager: no finger template at \"") + PREFAB_PATH + "\"");
        return nullptr;
    }
    Engine::SceneObject* copy = Engine::Instantiate(prefab);
    Finger* finger = copy ? copy->GetComponent<Finger>() : nullptr;
    if (!finger) {
        Engine::Log::Error(std::string("FingerManager: the template \"") + PREFAB_PATH + "\" has no Finger");
        // Otherwise the useless copy would stay in the scene.
        if (copy)
            Engine::Destroy(copy);
        return nullptr;
    }
    fingerList.emplace_back(finger);
    // Release is called to hide the new finger but also marks it free, so Occupy has to come
    // second or the next request would get the same finger.
    finger->Release();
    finger->Occupy();
    return finger;
}

void FingerManager::Add(const std::shared_ptr<QEV_Tutorials::FingerTutorial>& tutorial)
{
    QEV::RegisterShellResetHandler();
    if (tutorial)
        allTutorials.push_back(tutorial);
}

void FingerManager::KillAll()
{
    // Taken out first: a tutorial's Stop cannot touch the list being walked.
    std::vector<std::weak_ptr<QEV_Tutorials::FingerTutorial>> tutorials;
    tutorials.swap(allTutorials);
    for (const auto& entry : tutorials) {
        // Tutorials that have already ended their life fail to lock and are skipped.
        if (auto tutorial = entry.lock())
            tutorial->Stop();
    }
}

// Forgets the handles without destroying fingers or stopping tutorials; KillAll does the stopping.
void FingerManager::ResetStatics()
{
    _isInited = false;
    fingerList.clear();
    allTutorials.clear();
}

void FingerTutorialInit::Init() { FingerManager::Init(); }
