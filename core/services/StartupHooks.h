#pragma once
// The start-up hooks: static functions that run once per launch, in one of two waves. The
// before-scene wave runs before the objects of the first scene exist; the after-scene wave runs
// once they exist and their creation hooks have run. Each subsystem adds its hooks to this table
// in its Register function; the game runs the waves. Within a wave no hook relies on another.
// A hook that throws is reported and the next hook still runs; a gated hook that start-up
// switched off (AwakeStatic::SkipAwakeStatic) is reported the same way: an exception line
// "QEV Game ► <hook name>: <short type>: <message>". Main thread only; Engine::Reset clears the
// table.
#include <string>
#include <string_view>
#include <vector>

namespace QEV {

enum class StartupWave { BeforeScene, AfterScene };

class StartupHooks {
public:
    using Hook = void (*)();

    // Adds a hook; a second registration of the same name in the same wave is ignored.
    static void Register(StartupWave wave, std::string name, Hook hook);
    // Runs every hook of the wave in registration order; answers how many returned normally.
    static int RunWave(StartupWave wave);

    static std::vector<std::string> Names(StartupWave wave);
    static void Clear();

private:
    struct Entry {
        StartupWave wave;
        std::string name;
        Hook hook;
    };
    static std::vector<Entry>& Table();
};

} // namespace QEV
