/*
 * Puts the library's prefix before each line and hands it to the engine log: verbose lines pass
 * only under LogBehaviour::Verbose, warnings under everything but ErrorsOnly, and errors under
 * every behaviour.
 */
#include "platform/tween/TweenLog.h"

#include "platform/engine/Log.h"

#include <string>

namespace Tween {

namespace {

void Write(Engine::LogLevel level, std::string_view text)
{
    std::string line = "Tween: ";
    line += text;
    Engine::Log::Write(level, line);
}

} // namespace

void TweenLog::Verbose(std::string_view text)
{
    if (_behaviour == LogBehaviour::Verbose)
        Write(Engine::LogLevel::Info, text);
}

void TweenLog::Warning(std::string_view text)
{
    if (_behaviour != LogBehaviour::ErrorsOnly)
        Write(Engine::LogLevel::Warning, text);
}

void TweenLog::Error(std::string_view text)
{
    Write(Engine::LogLevel::Error, text);
}

} // namespace Tween
