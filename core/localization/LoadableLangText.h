#pragma once
// LoadableLangText: loads one language's text table, from the built-in resources, or, when its
// identifier is an HTTPS address, from the per-version cache file or else over the network (a
// good download is cached on the next frame). It hands the outcome to its callback once.
// A loadable of format none or Obsolete (CSV) is refused at construction and loads nothing.
// Made with std::make_shared, as every loadable. Main thread only.
#include "core/localization/Language.h"
#include "core/localization/LocalizationText.h"
#include "core/localization/TextFormat.h"
#include "core/scenes/LoadableObject.h"
#include "core/scenes/PathInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace QEV::Localization {

class LoadableLangText final : public LoadableObject {
public:
    using LoadResult = std::function<void(std::shared_ptr<LocalizationText> result, bool successfully, Languages::Language lang)>;

    static constexpr const char* cacheFolder = "/CachedText/";

    // The identifier is the path's resource path for the language (a built-in resource path for
    // a language that ships with the app, else the configured root).
    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Languages::Language targetLang);

    // An endless 0..1 ramp: the load reports no real progress.
    float progress() const override;

    // ---- Steps of the load --------------------------------------------------------------------
    bool LoadFromResources();
    // The cached table of this version, when there is a good one; a bad one is deleted.
    // cachedPath is the cache file (empty when the cache cannot be used).
    bool LoadFromCache(std::string& cachedPath);
    // The cache folder's file for the address: its last segment + the application's version +
    // ".t"; empty (logged) when the folder cannot be made.
    static std::string GetCachePath(std::string_view url);
    // The remote load for the identifier: the cache, else a GET of identifier + extension.
    // GetInstruction takes it for an HTTPS identifier (tests also run it for plain HTTP).
    Engine::Routine LoadRemote();

    TextFormat format { TextFormat::none };
    Languages::Language targetLang { Languages::None };
    LoadResult onDone;
    std::shared_ptr<LocalizationText> result;

protected:
    Engine::Routine GetInstruction() override;

private:
    void Finish(std::shared_ptr<LocalizationText> table, bool successfully);
    bool Parse(std::string_view content, std::shared_ptr<LocalizationText>& table) const;
};

} // namespace QEV::Localization
