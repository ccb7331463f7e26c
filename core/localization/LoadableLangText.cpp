/*
 * Runs the load of one language table from its source to the callback. GetInstruction picks the
 * built-in resources or, for a valid URL, LoadRemote, which tries the cache file before
 * downloading. Whatever the source, Parse turns the text into a table and Finish delivers it.
 * onDone doubles as the state flag: it is set while a result is still owed, and an empty one makes
 * both routines end at once.
 */
#include "core/localization/LoadableLangText.h"

#include "core/localization/LocalizationManager.h"
#include "core/localization/TextCacheFile.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/utility/Utils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/WebRequest.h"

#include <cmath>
#include <filesystem>

namespace QEV::Localization {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Languages::Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false))
{
    // A refused format returns before onDone is stored, which is what makes GetInstruction do
    // nothing later; the caller's callback is then not called.
    if (format == TextFormat::none || format == TextFormat::Obsolete) {
        QEVDebugExtensions::Error(QEVDebug::Localization,
            "LoadableLangText are not supported text format " + EnumNames::ToString(format));
        return;
    }
    this->format = format;
    this->targetLang = targetLang;
    this->onDone = std::move(onDone);
}

float LoadableLangText::progress() const
{
    return static_cast<float>(std::fmod(Engine::Time::realtimeSinceStartup(), 1.0));
}

Engine::Routine LoadableLangText::GetInstruction()
{
    if (!onDone)
        co_return;
    if (IsValidURL()) {
        co_yield LoadRemote();
        co_return;
    }
    // LoadFromResources calls Finish only when it succeeds, so the failure is reported here and
    // the callback still runs once.
    if (!LoadFromResources())
        Finish(nullptr, false);
}

Engine::Routine LoadableLangText::LoadRemote()
{
    if (!onDone)
        co_return;
    std::string cachedPath;
    // cachedPath is filled in even when no table comes back, because the download below is written
    // to that same file.
    if (LoadFromCache(cachedPath))
        co_return;

    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(identifier() + LocalizationManager::FileExtension(format));
    request->Send();
    co_yield std::static_pointer_cast<Engine::CustomWait>(request);

    bool parsed = false;
    std::string body;
    if (request->result() == Engine::WebRequestResult::Success && !request->text().empty()) {
        body = request->text();
        std::shared_ptr<LocalizationText> table;
        parsed = Parse(body, table);
        Finish(std::move(table), parsed);
    } else {
        QEVDebugExtensions::Warning(QEVDebug::Localization, "LoadableLangText: could not download " + request->url() + ": "
                + (request->error().empty() ? std::string("empty body") : request->error()));
        Finish(nullptr, false);
    }

    co_yield nullptr;
    if (parsed && !cachedPath.empty()) {
        // Write errors are caught here: the table has already been delivered, and an escaping
        // exception would skip Dispose below.
        try {
            TextCacheFile::WriteAtomically(cachedPath, body);
        } catch (...) {
            Utils::LogCurrentException("LoadableLangText: Write cache error:");
        }
    }
    request->Dispose();
}

bool LoadableLangText::LoadFromResources()
{
    std::optional<std::string> content;
    std::shared_ptr<LocalizationText> table;
    try {
        // The extension picks the format's file among tables of other formats at the same path.
        content = Engine::Resources::LoadText(identifier() + LocalizationManager::FileExtension(format));
        if (!content || !Parse(*content, table))
            return false;
    } catch (...) {
        Utils::LogCurrentException("LoadableLangText: could not read resources " + identifier() + "\n");
        return false;
    }
    // Outside the try block, so that an exception from the callback is not logged as a read error
    // and turned into a failed load.
    Finish(std::move(table), true);
    return true;
}

bool LoadableLangText::LoadFromCache(std::string& cachedPath)
{
    cachedPath = GetCachePath(identifier());
    if (cachedPath.empty() || !TextCacheFile::Exists(cachedPath))
        return false;
    std::string content;
    try {
        content = TextCacheFile::Read(cachedPath);
    } catch (...) {
        Utils::LogCurrentException("LoadableLangText: Read cache error:");
        // A failed read is treated like a bad table: the file is deleted and false sends
        // LoadRemote on to the download.
        content.clear();
    }
    std::shared_ptr<LocalizationText> table;
    if (!content.empty() && Parse(content, table)) {
        Finish(std::move(table), true);
        return true;
    }
    try {
        TextCacheFile::Delete(cachedPath);
    } catch (...) {
        Utils::LogCurrentException("LoadableLangText: Delete cache error:");
    }
    return false;
}

std::string LoadableLangText::GetCachePath(std::string_view url)
{
    std::string folder = Engine::Application::TemporaryCachePath() + cacheFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        QEVDebugExtensions::Error(QEVDebug::Localization,
            "LoadableLangText: could not create the cache folder " + folder + ": " + error.message());
        return {};
    }
    // An identifier ending in "/texts/English" with version "1.2" gives the file "English1.2.t";
    // without a slash the whole string is the name. A new version makes a new name, so tables
    // cached by an older one are not read.
    std::string_view name = url.substr(url.rfind('/') == std::string_view::npos ? 0 : url.rfind('/') + 1);
    return folder + std::string(name) + Engine::Application::Version() + ".t";
}

void LoadableLangText::Finish(std::shared_ptr<LocalizationText> table, bool successfully)
{
    result = table;
    // Called once: the callback is dropped before it runs.
    LoadResult callback = std::move(onDone);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; the checks
    // for an empty onDone rely on this.
    onDone = nullptr;
    if (callback)
        callback(std::move(table), successfully, targetLang);
}

bool LoadableLangText::Parse(std::string_view content, std::shared_ptr<LocalizationText>& table) const
{
    return LocalizationText::TryParse(content, format, table, EnumNames::Name(targetLang));
}

} // namespace QEV::Localization
