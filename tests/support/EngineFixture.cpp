/*
 * Gives each test a freshly reset engine and a private directory, and takes both away afterwards.
 */
#include "tests/support/EngineFixture.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

#include <cstdlib>
#include <string>
#include <system_error>

void EngineTest::SetUp()
{
    Engine::Reset();
    std::filesystem::path pattern = std::filesystem::temp_directory_path() / "dorlobus-test-XXXXXX";
    // mkdtemp overwrites the X characters in place, so it needs a writable copy of the path.
    std::string buffer = pattern.string();
    if (char* made = mkdtemp(buffer.data()))
        _tempDir = made;
    else
        FAIL() << "EngineTest: cannot make a temporary directory";
    Engine::Application::SetPersistentDataPath((_tempDir / "persistent").string());
    Engine::Application::SetTemporaryCachePath((_tempDir / "cache").string());
    if (const char* source = std::getenv("DORLOBUS_SOURCE_DIR"))
        Engine::Resources::SetRoot((std::filesystem::path(source) / "game" / "resources").string());
}

void EngineTest::TearDown()
{
    Engine::Reset();
    // Empty when SetUp could not make the directory.
    if (!_tempDir.empty()) {
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(_tempDir, ignored);
    }
}
