#pragma once
// SpineClipNames: a list of clip names, made with one empty name: element 0 names an idle clip,
// the others the reactions to it (see SpineClipSet).
#include <string>
#include <vector>

struct SpineClipNames {
    std::vector<std::string> clip_names { std::string() };
};
