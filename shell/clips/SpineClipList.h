#pragma once
// SpineClipList: a list of skeletal clip names on a scene object; element 0 is the main clip,
// the others are its alternatives (a hero's idle and its reactions). Scene data.
#include "platform/engine/Component.h"

#include <string>
#include <vector>

class SpineClipList : public Engine::Component {
public:
    std::vector<std::string> clip_name;

    // The first name, or the empty name for an empty list.
    std::string GetMainClip() const;
    // A uniformly random name among positions 1 to count - 1 (never the main clip); the empty
    // name when the list has fewer than two names.
    std::string GetRandomClip() const;
};
