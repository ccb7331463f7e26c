/*
 * Drives the listed skeletons from a single engine animator, in the order they were added. Adding
 * the first skeleton registers the animator, and each frame walks the list once. Handlers run
 * inside that walk and may create or destroy skeletons, so removal leaves a null behind during it
 * and the list is compacted afterwards. An engine reset empties the list and lets the next added
 * skeleton register the animator again.
 */
#include "platform/skeleton/SkeletonPlayback.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FrameAnimator.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"

#include <algorithm>
#include <vector>

namespace Skeleton {
namespace {

    class PlaybackAnimator final : public Engine::IFrameAnimator {
    public:
        void Advance() override { SkeletonPlayback::Advance(); }
    };

    struct State {
        PlaybackAnimator animator;
        std::vector<SkeletonAnimation*> skeletons; // creation order; null: destroyed during a walk
        bool animatorRegistered { false };
        bool walking { false };
        bool holes { false };
    };

    // Never destroyed: skeletons that outlive static destruction at exit still unregister safely.
    State& S()
    {
        static State* state = new State;
        return *state;
    }

    void OnEngineReset()
    {
        // The engine forgot its animators and destroyed every skeleton.
        State& s = S();
        s.animatorRegistered = false;
        s.skeletons.clear();
        s.holes = false;
        SkeletonDataCache::Clear();
    }

} // namespace

void SkeletonPlayback::RegisterReset()
{
    // Stays true across resets, unlike animatorRegistered, so the handler is registered once per
    // process.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    Engine::RegisterResetHandler(&OnEngineReset);
}

void SkeletonPlayback::Add(SkeletonAnimation* skeleton)
{
    RegisterReset();
    State& s = S();
    if (!s.animatorRegistered) {
        s.animatorRegistered = true;
        Engine::RegisterAnimator(&s.animator);
    }
    s.skeletons.push_back(skeleton);
}

void SkeletonPlayback::Remove(SkeletonAnimation* skeleton)
{
    State& s = S();
    auto found = std::find(s.skeletons.begin(), s.skeletons.end(), skeleton);
    // A skeleton the list no longer holds, for instance after a reset cleared it, is ignored.
    if (found == s.skeletons.end())
        return;
    // Erasing during the walk would shift later entries down: with A, B, C and B removed while at
    // index 1, C would move to 1 and miss its frame.
    if (s.walking) {
        *found = nullptr;
        s.holes = true;
    } else {
        s.skeletons.erase(found);
    }
}

void SkeletonPlayback::Advance()
{
    State& s = S();
    s.walking = true;
    // The count is taken up front, so skeletons added by handlers wait for the next frame. Access
    // goes by index because push_back may move the storage and invalidate iterators.
    const size_t count = s.skeletons.size();
    for (size_t i = 0; i < count; ++i) {
        if (SkeletonAnimation* skeleton = s.skeletons[i])
            skeleton->Advance();
    }
    s.walking = false;
    if (s.holes) {
        std::erase(s.skeletons, nullptr);
        s.holes = false;
    }
}

size_t SkeletonPlayback::SkeletonCount()
{
    const auto& skeletons = S().skeletons;
    // Nulls are subtracted so that the answer is also right when asked from a handler in mid-walk.
    return skeletons.size() - size_t(std::count(skeletons.begin(), skeletons.end(), nullptr));
}

} // namespace Skeleton
