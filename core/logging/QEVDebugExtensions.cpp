/*
 * Puts a channel's tag before a message and hands the line to the platform log. Log first asks
 * IsEnabled, which combines the channel's stored mode with its default; the other severities skip
 * that question. The modes sit in one atomic array shared by all threads, and GetMode and SetMode
 * check the channel number before indexing it.
 */
#include "core/logging/QEVDebugExtensions.h"

#include "core/CoreReset.h"
#include "core/logging/CatchedException.h"
#include "core/logging/QEVDebugHiddenMenu.h"
#include "core/services/NextFrameCall.h"
#include "core/services/QEVSettings.h"
#include "core/utility/EditorBridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace QEV::Utility {

namespace {

constexpr std::string_view Pointer = " \u25BA ";

// With 8 slots the numbers 0 to 7 pass, including 5, which has a slot but no channel.
bool InRange(QEVDebug channel)
{
    auto number = static_cast<int32_t>(channel);
    return number >= 0 && static_cast<std::size_t>(number) < QEVDebugExtensions::debugMode.size();
}

bool ChannelDefault(QEVDebug channel)
{
    switch (channel) {
    case QEVDebug::Audio:
        return QEVSettings::settings().audio_controller_debug;
    case QEVDebug::SceneLoader:
        return QEVSettings::settings().scene_loader_debug;
    case QEVDebug::Analytics:
        // The editor test comes first, so the stored preference is asked for only inside the
        // editor.
        return Engine::Application::IsEditor()
            && EditorBridge::GetBoolEditorPrefs("analyticsdebugmodeeditro", false);
    default:
        return Engine::Application::IsDebugBuild();
    }
}

std::string_view EditorColour(QEVDebug channel)
{
    switch (channel) {
    case QEVDebug::Game:
        return "02BD8E";
    case QEVDebug::ADS:
        return "0CB307";
    case QEVDebug::Audio:
        return "8604CC";
    case QEVDebug::Analytics:
        return "CF5304";
    case QEVDebug::AssetBundles:
        return "BD026C";
    case QEVDebug::SceneLoader:
        return "00D1D0";
    case QEVDebug::Localization:
        return "D13B08";
    }
    // Reached only by a number that is no named channel.
    return "FFFFFF";
}

// Used for editor tags only. On the main thread a Game line shows the active scene's name; without
// an active scene it falls back to "QEV Game".
std::string EditorLabel(QEVDebug channel)
{
    // The scene list belongs to the main thread: other threads' Game lines keep the channel label.
    if (channel == QEVDebug::Game && NextFrameCall::IsMainThread()) {
        if (const Engine::Scene* scene = Engine::SceneManager::GetActiveScene())
            return scene->name();
    }
    return "QEV " + EnumNames::ToString(channel);
}

} // namespace

// The markup closes before the message is appended, so only the tag is coloured: Audio gives
// "<color=#8604CC><b>QEV Audio ► </b></color>" in the editor and "QEV Audio ► " elsewhere.
std::string QEVDebugExtensions::GetTag(QEVDebug channel)
{
    if (Engine::Application::IsEditor()) {
        std::string tag = "<color=#";
        tag.append(EditorColour(channel)).append("><b>").append(EditorLabel(channel));
        tag.append(Pointer).append("</b></color>");
        return tag;
    }
    std::string tag = "QEV " + EnumNames::ToString(channel);
    tag.append(Pointer);
    return tag;
}

// A stored value other than the two forced ones falls through to the default, as does a channel
// number outside the array.
bool QEVDebugExtensions::IsEnabled(QEVDebug channel)
{
    uint8_t mode = GetMode(channel);
    if (mode == ForcedOn)
        return true;
    if (mode == ForcedOff)
        return false;
    return ChannelDefault(channel);
}

// Passing false forces the channel off; it does not restore the default, which takes SetMode with
// FollowDefault.
void QEVDebugExtensions::SetEnabled(QEVDebug channel, bool enabled) { SetMode(channel, enabled ? ForcedOn : ForcedOff); }

// Each mode stands alone (it publishes no other data), so relaxed order is enough.
uint8_t QEVDebugExtensions::GetMode(QEVDebug channel)
{
    if (!InRange(channel))
        return FollowDefault;
    return debugMode[static_cast<std::size_t>(channel)].load(std::memory_order_relaxed);
}

void QEVDebugExtensions::SetMode(QEVDebug channel, uint8_t mode)
{
    if (!InRange(channel))
        return;
    // Runs on each accepted change, not just the first, so registering has to bear repetition.
    RegisterCoreResetHandler();
    debugMode[static_cast<std::size_t>(channel)].store(mode, std::memory_order_relaxed);
}

// The slots are stored one by one, so a thread that logs meanwhile may see some channels reset and
// others not yet.
void QEVDebugExtensions::ResetModes()
{
    for (std::atomic<uint8_t>& mode : debugMode)
        mode.store(FollowDefault, std::memory_order_relaxed);
}

void QEVDebugExtensions::Log(QEVDebug channel, std::string_view message)
{
    // Asked before the tag is built, so a silent channel costs no string work.
    if (IsEnabled(channel))
        Write(channel, {}, message);
}

void QEVDebugExtensions::Warning(QEVDebug channel, std::string_view message)
{
    std::string line = GetTag(channel);
    line.append(message);
    Engine::Log::Warning(line);
}

void QEVDebugExtensions::Error(QEVDebug channel, std::string_view message)
{
    std::string line = GetTag(channel);
    line.append(message);
    Engine::Log::Error(line);
}

void QEVDebugExtensions::Exception(QEVDebug channel, std::string_view message, const std::exception& error)
{
    std::string prefix = GetTag(channel);
    prefix.append(message);
    // The tag and message become the prefix, so the line reads "<tag><message> <type> - <error
    // text>", unlike the colon form of LogCurrentException.
    CatchedException::Log(prefix, error);
}

void QEVDebugExtensions::LogCurrentException(QEVDebug channel, std::string_view context)
{
    std::string prefix = GetTag(channel);
    prefix.append(context);
    Engine::LogCurrentException(prefix);
}

void QEVDebugExtensions::AddDebugToggleToHiddenMenu(Engine::RectTransform* row)
{
    QEVDebugHiddenMenu::AddDebugToggleToHiddenMenu(row);
}

void QEVDebugExtensions::Write(QEVDebug channel, std::string_view typeName, std::string_view message)
{
    std::string line = GetTag(channel);
    // No separator is added: "Loader" and "started" would print as "Loaderstarted", so the message
    // must bring its own space.
    line.append(typeName).append(message);
    Engine::Log::Info(line);
}

} // namespace QEV::Utility
