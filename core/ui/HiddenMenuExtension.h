#pragma once
// The kinds of developer-menu extension, with the shape of the function each kind registers and
// when the menu calls it:
//   BuildInfo  void(std::string& text)                      while the build information is composed
//   Utility    void(Engine::RectTransform* row)             once each, into the current button row
//   GUILine    void(Engine::RectTransform* block)           once each, into the block of lines
//   GUIBlock   float(Engine::RectTransform* content, float height)  in turn, height to height
//   OnClosed   void()                                       when the menu closes
#include <cstdint>

namespace QEV::Utility {

enum class HiddenMenuExtension : int32_t {
    BuildInfo = 0,
    Utility = 1,
    GUILine = 2,
    GUIBlock = 3,
    OnClosed = 4,
};

} // namespace QEV::Utility
