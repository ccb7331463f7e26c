#pragma once
// SkeletonAnimation: the component that shows a skeleton on its object and plays its clips.
// It holds the skeleton data (shared), the skin and the attachment each slot shows, a time scale
// and the AnimationState of its tracks.
//
// Time: while the component is enabled, its object active and not being destroyed, the frame
// advance (phase 7, SkeletonPlayback) moves its tracks by Engine::Time::deltaTime() x timeScale
// and then delivers their events; otherwise its clips hold and their events wait. The state
// lives as long as the component: destroying it drops the tracks and their pending events.
// Main thread only.
#include "platform/engine/Component.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Skeleton {

class SkeletonAnimation final : public Engine::Component {
public:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    // ---- Data -------------------------------------------------------------------------------
    const SkeletonDataPtr& skeletonData() const { return _data; }
    // Shows that data: its default skin, each slot's first attachment, and empty tracks (what
    // played and what was queued is dropped without events). Null shows nothing.
    void SetSkeletonData(SkeletonDataPtr data);
    // Makes the skeleton ready to play; setting the data already does it, so this only answers
    // whether the component has data.
    bool Initialize() const { return _data != nullptr; }

    // ---- Playing ----------------------------------------------------------------------------
    AnimationState& animationState() { return *_state; }
    const AnimationState& animationState() const { return *_state; }
    // Multiplies the frame time of every track (1 by default; 0 freezes its clips: no time
    // passes, so nothing completes or begins, while events of calls are still delivered). A
    // value that is not finite is refused with an error log.
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    // ---- Look -------------------------------------------------------------------------------
    // The skin shown (the data's default skin at first; empty when the data has none).
    const std::string& skin() const { return _skin; }
    // A skin the data lacks is reported with an error and changes nothing; answers whether it
    // was set.
    bool SetSkin(std::string_view name);
    // The attachment the slot shows; empty when it shows none or the data has no such slot.
    const std::string& attachment(std::string_view slot) const;
    // Shows that attachment in the slot; an empty name shows none. A slot or attachment the
    // data lacks is reported with an error and changes nothing; answers whether it was set.
    bool SetAttachment(std::string_view slot, std::string_view attachmentName);

private:
    friend class SkeletonPlayback;
    // One frame (called by SkeletonPlayback).
    void Advance();

    SkeletonDataPtr _data;
    // Shared so that a frame's advance keeps the state alive while a handler destroys this
    // component at once.
    std::shared_ptr<AnimationState> _state { std::make_shared<AnimationState>() };
    float _timeScale { 1.0f };
    std::string _skin;
    std::vector<std::string> _attachments; // per slot of the data
};

} // namespace Skeleton
