/*
 * Answers lookups by walking the lists in order, so the first match wins. The lists do not change
 * after construction, which keeps the pointers, references and slot indexes handed out here good
 * for as long as the data lives.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>

namespace Skeleton {

SkeletonData::SkeletonData(std::string name, std::vector<Animation> animations, std::vector<std::string> skins,
    std::vector<Slot> slots, float width, float height)
    : _name(std::move(name))
    , _animations(std::move(animations))
    , _skins(std::move(skins))
    , _slots(std::move(slots))
    , _width(width)
    , _height(height)
{
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const
{
    for (const Animation& animation : _animations) {
        if (animation.name == name)
            return &animation;
    }
    return nullptr;
}

float SkeletonData::AnimationDuration(std::string_view name) const
{
    const Animation* animation = FindAnimation(name);
    // A result of 0 can also be a clip whose duration is 0; FindAnimation tells the two apart.
    return animation ? animation->duration : 0.0f;
}

bool SkeletonData::HasSkin(std::string_view name) const
{
    return std::find(_skins.begin(), _skins.end(), name) != _skins.end();
}

const std::string& SkeletonData::defaultSkin() const
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return _skins.empty() ? none : _skins.front();
}

int SkeletonData::FindSlot(std::string_view name) const
{
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace Skeleton
