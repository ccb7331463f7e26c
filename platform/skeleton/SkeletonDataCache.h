#pragma once
// SkeletonDataCache: skeleton files read once and shared. The data at resource path P is the
// file "P.skeleton.json" under the resource folder (Engine::Resources), e.g.
// Load("FingerTutorial/Prefabs/Finger") reads "FingerTutorial/Prefabs/Finger.skeleton.json".
// A missing or damaged file is reported once with an error and gives null until Engine::Reset,
// which forgets every path read (skeletons keep the data they hold). Main thread only.
#include "platform/skeleton/SkeletonData.h"

#include <string_view>

namespace Skeleton {

class SkeletonDataCache {
public:
    SkeletonDataCache() = delete;

    // The data of that resource path, or null.
    static SkeletonDataPtr Load(std::string_view path);

    // Forgets the paths read (Engine::Reset does it).
    static void Clear();
};

} // namespace Skeleton
