#pragma once
// SkeletonData: what a skeleton file holds, read-only once made: its clips (name and duration),
// its skins, its slots with the attachments each may show, and the bounds a renderer draws in.
// Shared between every skeleton that shows it (SkeletonDataPtr); SkeletonDataCache reads the
// files. Names are compared exactly.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Skeleton {

struct Animation {
    std::string name;
    float duration { 0.0f }; // seconds, 0 or more
};

struct Slot {
    std::string name;
    std::vector<std::string> attachments; // what the slot may show
    std::string setupAttachment;          // what it shows at first; empty: nothing
};

class SkeletonData {
public:
    // Entries are taken as given (the reader checks files); the first skin is the default one.
    SkeletonData(std::string name, std::vector<Animation> animations, std::vector<std::string> skins,
        std::vector<Slot> slots, float width, float height);

    // The resource path it was read from (or the name given), used in log lines.
    const std::string& name() const { return _name; }

    // ---- Clips ------------------------------------------------------------------------------
    const std::vector<Animation>& animations() const { return _animations; }
    // The clip with that name, or null.
    const Animation* FindAnimation(std::string_view name) const;
    // Its duration in seconds; 0 when the data has no such clip.
    float AnimationDuration(std::string_view name) const;

    // ---- Skins and slots --------------------------------------------------------------------
    const std::vector<std::string>& skins() const { return _skins; }
    bool HasSkin(std::string_view name) const;
    // The first skin, or empty when the data lists none.
    const std::string& defaultSkin() const;
    const std::vector<Slot>& slots() const { return _slots; }
    // The slot's index, or -1.
    int FindSlot(std::string_view name) const;

    // ---- Bounds -----------------------------------------------------------------------------
    float width() const { return _width; }
    float height() const { return _height; }

private:
    std::string _name;
    std::vector<Animation> _animations;
    std::vector<std::string> _skins;
    std::vector<Slot> _slots;
    float _width { 0.0f };
    float _height { 0.0f };
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

} // namespace Skeleton
