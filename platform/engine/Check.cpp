#include "platform/engine/Check.h"

#include "platform/engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Engine::Detail {

void CheckFailed(std::string_view condition, std::string_view message, std::source_location where)
{
    std::string text = "Engine check failed: ";
    text += message;
    text += " (";
    text += condition;
    text += ") at ";
    text += where.file_name();
    text += ":";
    text += std::to_string(where.line());
    // Straight to standard error as well: the log's sink may be off, and the process ends now.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    Log::Error(text);
    std::abort();
}

} // namespace Engine::Detail
