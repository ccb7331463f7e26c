#pragma once
// FingerUtils: the clip lengths of the hint finger (read once from its skeleton data) and the
// game-wide player of skeletal clips, SetSpineAnimation, through which passengers, the bus,
// props and heroes play their clips as well as the finger. Also small list helpers. Static;
// main thread only.
#include "platform/engine/Random.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Skeleton {
class AnimationState;
class SkeletonAnimation;
}

namespace QEV_Tutorials {

class FingerUtils {
public:
    FingerUtils() = delete;

    // Seconds, from the finger's skeleton data (0 until Init, and for a clip the data lacks).
    static inline float SWIPE_ANIM_LEENGTH { 0.0f };
    static inline float TAP_ANIM_LENGTH { 0.0f };
    static inline float TAP_DOWN_ANIM_LENGTH { 0.0f };
    static inline float TAP_UP_ANIM_LENGTH { 0.0f };
    static inline float SHAKE_ANIM_LENGTH { 0.0f };
    static inline float ZOOM_ANIM_LENGTH { 0.0f };
    static inline float DOUBLE_TAP_ANIM_LENGTH { 0.0f };
    static inline float TWIST_ANIM_LENGTH { 0.0f };
    static inline float POINT_ANIM_LENGTH { 0.0f };
    static inline float WIPE_ANIM_LENGTH { 0.0f };
    static inline float CIRCLE_ANIM_LENGTH { 0.0f };
    // The length of one cycle of a tutorial's hide tween, 1000 s. (The name INFINITY is the
    // standard library's macro.)
    static constexpr float INFINITY_LENGTH { 1000.0f };

    // Reads the eleven clip lengths above from the finger's skeleton data.
    static void Init(const Skeleton::SkeletonDataPtr& data);
    // The clip's duration; 0 for a clip the data lacks. Without data it logs that the finger
    // manager is not initialised and answers 0.
    static float GetAnimLength(const Skeleton::SkeletonDataPtr& data, std::string_view name);

    // Plays clip1 on track 0 of the skeleton, then clip2 when it is given (clip1 once, clip2
    // after it, looping when loop is set; clip1 loops only without a clip2). With delay the
    // request is repeated, without delay and without looping, after a random time between
    // delayFrom and delayTo seconds of scaled game time (a repetition dies with the skeleton).
    // A null skeleton is logged; an empty clip1 does nothing.
    static void SetSpineAnimation(Skeleton::SkeletonAnimation* anim, std::string_view clip1, std::string_view clip2,
        bool delay, float delayFrom, float delayTo, bool loop);
    // Sets the clip on the track and starts the new entry at a random point of the clip, so that
    // copies of a prop do not move in step. Null when the clip cannot be set.
    static Skeleton::TrackEntryPtr SetAnimationAtRandomFrame(Skeleton::AnimationState& state, int trackIndex,
        std::string_view animationName, bool loop);

    // An active tween: killed without completing. An active sequence: completed, then killed.
    static void KillAndClear(Tween::TweenHandle tween);
    static void KillAndClear(Tween::SequenceHandle sequence);

    // Element-wise copies.
    template <class T>
    static std::vector<T> CopyList(const std::vector<T>& list) { return list; }
    template <class T, size_t N>
    static std::array<T, N> CopyArray(const std::array<T, N>& array) { return array; }
    template <class T>
    static std::vector<T> Copy(const std::vector<T>& list) { return list; }
    template <class T, size_t N>
    static std::array<T, N> Copy(const std::array<T, N>& array) { return array; }

    // A shuffled copy (the input unchanged): from the last position down to the first, the
    // element there swaps with the one at a random index from 0 to that position.
    template <class Container>
    static Container Shuffle(const Container& input)
    {
        Container result = input;
        for (size_t i = result.size(); i-- > 0;) {
            const size_t j = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(i) + 1));
            std::swap(result[i], result[j]);
        }
        return result;
    }
};

} // namespace QEV_Tutorials
