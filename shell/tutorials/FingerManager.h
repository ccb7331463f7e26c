#pragma once
// FingerManager: the pool of hint fingers, all made from the template at PREFAB_PATH. A finger
// lives in the scene that was current when it was made and dies with it; the pool keeps weak
// handles and forgets dead fingers on the next request. Init (a start-up hook of the
// before-scene wave) reads the finger's clip lengths from the template's skeleton data.
// Static; main thread only; Engine::Reset forgets everything.
#include "platform/engine/Handle.h"
#include "shell/tutorials/Finger.h"

#include <memory>
#include <vector>

namespace QEV_Tutorials {
class FingerTutorial;
}

class FingerManager {
public:
    FingerManager() = delete;

    static constexpr const char* PREFAB_PATH = "FingerTutorial/Prefabs/FingerPrefab";

    // Once per launch (later calls return at once): FingerUtils::Init with the skeleton data of
    // the template's skeleton. Without the template the clip lengths stay 0, with an error log.
    static void Init();
    static bool IsInited() { return _isInited; }

    // The first free finger of the pool, marked occupied (it keeps its active state: a released
    // finger is inactive); a new one when none is free. Null when none can be made.
    static QEV_Tutorials::Finger* GetAvaliableFinger();
    // A new finger from the template in the active scene, added to the pool, inactive and
    // occupied. Null (with an error log) without the template.
    static QEV_Tutorials::Finger* CreateNewFinger();

    // Tutorials that KillAll stops. Kept weakly: a tutorial that is gone is skipped.
    static void Add(const std::shared_ptr<QEV_Tutorials::FingerTutorial>& tutorial);
    // Stops every added tutorial that still exists, in the order added, and forgets them all.
    static void KillAll();

    // The pool as it stands, dead entries included until the next request.
    static const std::vector<Engine::Handle<QEV_Tutorials::Finger>>& Pool() { return fingerList; }

    // Forgets the pool, the tutorials and the initialisation (the shell's reset handler).
    static void ResetStatics();

private:
    static inline bool _isInited { false };
    static inline std::vector<Engine::Handle<QEV_Tutorials::Finger>> fingerList;
    static inline std::vector<std::weak_ptr<QEV_Tutorials::FingerTutorial>> allTutorials;
};

// A second start-up hook of the before-scene wave that only initialises the finger pool.
class FingerTutorialInit {
public:
    FingerTutorialInit() = delete;
    static void Init();
};
