#include "core/logging/QEVDebugExtensions.h"

#include "core/logging/CatchedException.h"
#include "core/services/QEVSettings.h"
#include "core/utility/EditorBridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace QEV::Utility {

namespace {

constexpr std::string_view Pointer = " \u25BA ";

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
    return "FFFFFF";
}

std::string EditorLabel(QEVDebug channel)
{
    if (channel == QEVDebug::Game) {
        if (const Engine::Scene* scene = Engine::SceneManager::GetActiveScene())
            return scene->name();
    }
    return "QEV " + EnumNames::ToString(channel);
}

} // namespace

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

bool QEVDebugExtensions::IsEnabled(QEVDebug channel)
{
    uint8_t mode = InRange(channel) ? debugMode[static_cast<std::size_t>(channel)] : FollowDefault;
    if (mode == ForcedOn)
        return true;
    if (mode == ForcedOff)
        return false;
    return ChannelDefault(channel);
}

void QEVDebugExtensions::SetEnabled(QEVDebug channel, bool enabled)
{
    if (InRange(channel))
        debugMode[static_cast<std::size_t>(channel)] = enabled ? ForcedOn : ForcedOff;
}

void QEVDebugExtensions::Log(QEVDebug channel, std::string_view message)
{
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
    CatchedException::Log(prefix, error);
}

void QEVDebugExtensions::Write(QEVDebug channel, std::string_view typeName, std::string_view message)
{
    std::string line = GetTag(channel);
    line.append(typeName).append(message);
    Engine::Log::Info(line);
}

} // namespace QEV::Utility
