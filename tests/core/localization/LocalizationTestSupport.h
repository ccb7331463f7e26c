#pragma once
// Shared set-up of the localisation tests: the settings' language lists, the device language,
// a resource folder of the test's own, and helpers to write tables into it.
#include "core/localization/Language.h"
#include "core/localization/LocalizationManager.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/NextFrameCall.h"
#include "core/services/QEVSettings.h"
#include "platform/android/JavaLocale.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SystemLanguage.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace LocalizationTest {

class LocalizationFixture : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        QEV::NextFrameCall::EnsureAgent();
        QEV::Utility::QEVDebugExtensions::SetEnabled(QEV::Utility::QEVDebug::Localization, true);
        _resources = TempDir() / "resources";
        std::filesystem::create_directories(_resources);
        Engine::Resources::SetRoot(_resources.string());
    }

    static QEV::QEVSettingsData& Settings() { return QEV::QEVSettings::settings(); }

    void SetAvailable(std::vector<Languages::Language> languages) { Settings().available_languages = std::move(languages); }

    // A resource file under the test's resource folder.
    void WriteResource(const std::string& path, const std::string& content)
    {
        std::filesystem::path file = _resources / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    static std::string JsonTable(const std::string& key, const std::string& text)
    {
        return R"({"data":[{"key":")" + key + R"(","text":")" + text + R"("}]})";
    }

private:
    std::filesystem::path _resources;
};

} // namespace LocalizationTest
