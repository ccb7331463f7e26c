/*
 * Compares the requested name exactly, case included, with the single built-in font, which is
 * built on the first call whatever name is asked for.
 */
#include "platform/ui/Fonts.h"

#include "platform/engine/Log.h"

#include <string>

namespace UI {

const Font* Fonts::GetBuiltinResource(std::string_view name)
{
    static const Font arial { Arial };
    if (name == arial.name)
        return &arial;
    Engine::Log::Error("Fonts: no built-in font named \"" + std::string(name) + "\"");
    return nullptr;
}

} // namespace UI
