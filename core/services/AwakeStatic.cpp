/*
 * Implements the start-up gate: Check loads the settings, reads the switch and throws when it is
 * off.
 */
#include "core/services/AwakeStatic.h"

#include "core/services/QEVSettings.h"

namespace QEV {

namespace {
// The text getters return references, so they need an object that outlives the exception.
const std::string emptyText;
}

const char* AwakeStatic::SkipAwakeStatic::what() const noexcept
{
    return "by QEV Settings.";
}

const std::string& AwakeStatic::SkipAwakeStatic::StackTrace() const { return emptyText; }
const std::string& AwakeStatic::SkipAwakeStatic::Source() const { return emptyText; }
void AwakeStatic::SkipAwakeStatic::SetSource(const std::string&) { }
const std::string& AwakeStatic::SkipAwakeStatic::HelpLink() const { return emptyText; }
void AwakeStatic::SkipAwakeStatic::SetHelpLink(const std::string&) { }

void AwakeStatic::Check()
{
    // Called for its side effect: loading the record updates enabled, so it must come before the
    // test.
    QEVSettings::settings();
    if (!enabled)
        throw SkipAwakeStatic();
}

} // namespace QEV
