#pragma once
// The executable's persistent folder: given with --data, else $XDG_DATA_HOME/dorlobus when
// XDG_DATA_HOME is an absolute path (a relative one is ignored, as the base-directory rules ask),
// else $HOME/.local/share/dorlobus. With neither an absolute XDG_DATA_HOME nor an absolute HOME
// there is no default, and the game asks for --data.
#include <optional>
#include <string>

namespace Game {

// The default folder from the environment; none (with the reason in error) when there is none.
std::optional<std::string> DefaultDataFolder(std::string& error);

// Makes the folder and its "cache" sub-folder when missing and checks that the game can write
// there; false with the reason in error when it cannot (an empty name, a file in the way, no
// permission).
bool PrepareDataFolder(const std::string& folder, std::string& error);

} // namespace Game
