#pragma once
// The executable's options.
#include "platform/ads/AdsBehaviour.h"
#include "platform/engine/Application.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

// A picture of the frame at a game time, written as a PNG file.
struct Screenshot {
    std::string file;
    double seconds { 0.0 }; // the first frame after which this much game time has passed
};

struct Options {
    std::optional<double> seconds;  // stop after this much game time, through the quit path
    bool fast { false };            // step frames as fast as possible
    std::string dataFolder;         // the persistent folder; empty: the default
    Engine::RuntimePlatform platform { Engine::RuntimePlatform::Android };
    std::optional<uint64_t> seed;   // none: drawn from entropy and logged
    std::string scriptFile;
    Ads::AdsBehaviour ads { Ads::AdsBehaviour::Fill }; // how the ads stand-in fills requests
    std::string startScene;         // the first switch's target; empty: the settings' first scene
    bool window { false };          // draw the frames in a window and take its mouse and touch input
    std::vector<Screenshot> screenshots; // in the order given
    bool help { false };
};

// Parses the arguments (without the program name). On an error answers false with the message,
// in which the offending text is printable (see PrintableText.h). An empty --data, --script or
// --screenshot file is an error, and so is --window with --fast (the window runs in real time).
bool ParseCommandLine(const std::vector<std::string>& arguments, Options& options, std::string& error);
const char* Usage();

} // namespace Game
