#pragma once
// A font: only its name, since nothing is drawn. Fonts hands out the built-in ones; their
// addresses stay valid for the process.
#include <string>

namespace UI {

struct Font {
    std::string name;
};

} // namespace UI
