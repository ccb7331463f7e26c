/*
 * Ties one skeleton's look and clock to its object. A component joins the SkeletonPlayback list
 * when built and leaves it when destroyed; in between, the playback calls Advance, which hands
 * scaled frame time to the AnimationState. Setters check their input before changing anything, so
 * a refused call leaves the old value in place. Attachments are kept by slot index, so the data
 * and that list have to change together.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonPlayback.h"

#include <algorithm>
#include <cmath>

namespace Skeleton {
namespace {

    std::string DataName(const SkeletonDataPtr& data) { return data ? "\"" + data->name() + "\"" : "without data"; }

} // namespace

SkeletonAnimation::SkeletonAnimation() { SkeletonPlayback::Add(this); }

SkeletonAnimation::~SkeletonAnimation()
{
    SkeletonPlayback::Remove(this);
    // A running advance may still hold the state while this component goes, so the state can
    // outlive it and has to be told to stop.
    _state->Detach();
}

void SkeletonAnimation::SetSkeletonData(SkeletonDataPtr data)
{
    _data = std::move(data);
    _state->SetData(_data);
    _skin = _data ? _data->defaultSkin() : std::string();
    // Rebuilt so that there is one entry per slot, in slot order; attachment() and SetAttachment
    // index it with FindSlot's result and check no further range.
    _attachments.clear();
    if (_data) {
        for (const Slot& slot : _data->slots())
            _attachments.push_back(slot.setupAttachment);
    }
}

void SkeletonAnimation::SetTimeScale(float scale)
{
    if (!std::isfinite(scale)) {
        Engine::Log::Error("Skeleton: a time scale that is not finite is refused on '" + name() + "'");
        return;
    }
    _timeScale = scale;
}

bool SkeletonAnimation::SetSkin(std::string_view skinName)
{
    if (!_data || !_data->HasSkin(skinName)) {
        Engine::Log::Error("Skeleton: the skin \"" + std::string(skinName) + "\" is not in the skeleton " + DataName(_data)
            + " on '" + name() + "'");
        return false;
    }
    _skin = skinName;
    return true;
}

const std::string& SkeletonAnimation::attachment(std::string_view slot) const
{
    static const std::string none;
    const int index = _data ? _data->FindSlot(slot) : -1;
    return index < 0 ? none : _attachments[size_t(index)];
}

bool SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachmentName)
{
    const int index = _data ? _data->FindSlot(slot) : -1;
    if (index < 0) {
        Engine::Log::Error("Skeleton: the slot \"" + std::string(slot) + "\" is not in the skeleton " + DataName(_data)
            + " on '" + name() + "'");
        return false;
    }
    const std::vector<std::string>& allowed = _data->slots()[size_t(index)].attachments;
    if (!attachmentName.empty() && std::find(allowed.begin(), allowed.end(), attachmentName) == allowed.end()) {
        Engine::Log::Error("Skeleton: the attachment \"" + std::string(attachmentName) + "\" is not in the slot \""
            + std::string(slot) + "\" of the skeleton " + DataName(_data) + " on '" + name() + "'");
        return false;
    }
    _attachments[size_t(index)] = attachmentName;
    return true;
}

void SkeletonAnimation::Advance()
{
    if (!IsActiveAndEnabled() || IsDying())
        return;
    // A handler may destroy this component at once: keep the state alive and touch nothing of
    // this component after the update.
    std::shared_ptr<AnimationState> state = _state;
    // The scale is read before the update starts, so a handler that changes it affects later
    // frames only; 0.02 s at a scale of 0.5 passes 0.01 s.
    state->Update(double(Engine::Time::deltaTime()) * _timeScale);
}

} // namespace Skeleton
