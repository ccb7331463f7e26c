#pragma once
// The executable's options.
#include "platform/ads/AdsBehaviour.h"
#include "platform/engine/Application.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

struct Options {
    std::optional<double> seconds;  // stop after this much game time, through the quit path
    bool fast { false };            // step frames as fast as possible
    std::string dataFolder;         // the persistent folder; empty: the default
    Engine::RuntimePlatform platform { Engine::RuntimePlatform::Android };
    std::optional<uint64_t> seed;   // none: drawn from entropy and logged
    std::string scriptFile;
    Ads::AdsBehaviour ads { Ads::AdsBehaviour::Fill }; // how the ads stand-in fills requests
    std::string startScene;         // the first switch's target; empty: the settings' first scene
    bool help { false };
};

// Parses the arguments (without the program name). On an error answers false with the message,
// in which the offending text is printable (see PrintableText.h). An empty --data or --script
// value is an error.
bool ParseCommandLine(const std::vector<std::string>& arguments, Options& options, std::string& error);
const char* Usage();

} // namespace Game
