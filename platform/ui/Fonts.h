#pragma once
// The built-in fonts, by file name ("Arial.ttf"). Each is made on first request and kept for the
// process, so the pointer answered stays valid. Main thread only.
#include "platform/ui/Font.h"

#include <string_view>

namespace UI {

class Fonts {
public:
    static constexpr const char* Arial = "Arial.ttf";

    // The built-in font of that name, or null (with an error log) for an unknown name.
    static const Font* GetBuiltinResource(std::string_view name);
};

} // namespace UI
