/*
 * Picks clip names by position and answers the empty name when the list is too short.
 */
#include "shell/clips/SpineClipList.h"

#include "platform/engine/Random.h"

std::string SpineClipList::GetMainClip() const
{
    return clip_name.empty() ? std::string() : clip_name.front();
}

std::string SpineClipList::GetRandomClip() const
{
    if (clip_name.size() < 2)
        return {};
    // The upper bound is exclusive: with three names Range(1, 3) gives 1 or 2, never the main clip
    // at 0.
    return clip_name[static_cast<size_t>(Engine::Random::Range(1, static_cast<int>(clip_name.size())))];
}
