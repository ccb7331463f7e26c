// dorlobus-probe: one pixel of a PNG file (a screenshot of the game), for scripts and CI.
//   dorlobus-probe FILE X Y [--expect R G B [A] | --expect-name NAME] [--tolerance N]
// prints the pixel's "R G B A" (0 to 255), X and Y counted from the lower left corner as the
// engine counts screen pixels. With --expect the pixel must match the colour within the tolerance
// on each channel (alpha only when given); --expect-name expects the colour that a picture of
// that name without image data is drawn in. Exit 0, 1 on a mismatch, 2 for refused arguments or
// a file that cannot be read.
#include "game/tools/probe/PngPixels.h"
#include "platform/render/NameColor.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

bool ParseInt(const std::string& text, int& out)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc {} && end == text.data() + text.size();
}

bool ParseChannel(const std::string& text, int& out) { return ParseInt(text, out) && out >= 0 && out <= 255; }

int Refuse(const std::string& why)
{
    std::fprintf(stderr,
        "dorlobus-probe: %s\nusage: dorlobus-probe FILE X Y [--expect R G B [A] | --expect-name NAME] [--tolerance N]\n",
        why.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3)
        return Refuse("needs a file and a position");
    int x = 0;
    int y = 0;
    if (!ParseInt(arguments[1], x) || !ParseInt(arguments[2], y))
        return Refuse("the position needs two whole numbers, got " + arguments[1] + " " + arguments[2]);
    std::vector<int> expected; // R G B or R G B A
    int tolerance = 0;
    for (size_t i = 3; i < arguments.size(); ++i) {
        if ((arguments[i] == "--expect" || arguments[i] == "--expect-name") && !expected.empty())
            return Refuse("one expected colour at most");
        if (arguments[i] == "--expect") {
            while (i + 1 < arguments.size() && expected.size() < 4 && !arguments[i + 1].starts_with("--")) {
                int channel = 0;
                if (!ParseChannel(arguments[++i], channel))
                    return Refuse("a colour channel is a whole number from 0 to 255, got " + arguments[i]);
                expected.push_back(channel);
            }
            if (expected.size() < 3)
                return Refuse("--expect needs R G B or R G B A");
        } else if (arguments[i] == "--expect-name" && i + 1 < arguments.size()) {
            const Engine::Color32 color = Render::ColorFromName(arguments[++i]).ToColor32();
            for (uint8_t channel : { color.r, color.g, color.b })
                expected.push_back(channel);
        } else if (arguments[i] == "--tolerance" && i + 1 < arguments.size()) {
            if (!ParseChannel(arguments[++i], tolerance))
                return Refuse("--tolerance needs a whole number from 0 to 255, got " + arguments[i]);
        } else {
            return Refuse("unknown or incomplete option " + arguments[i]);
        }
    }

    const Game::Probe::PngPixels picture(arguments[0]);
    if (!picture.ok())
        return Refuse("cannot read " + arguments[0] + ": " + picture.error());
    if (!picture.Contains(x, y))
        return Refuse("the position " + arguments[1] + " " + arguments[2] + " lies outside the picture of "
            + std::to_string(picture.width()) + " x " + std::to_string(picture.height()));
    const Game::Probe::Rgba pixel = picture.At(x, y);
    std::printf("%d %d %d %d\n", pixel.r, pixel.g, pixel.b, pixel.a);
    if (expected.empty())
        return 0;
    const int actual[] = { pixel.r, pixel.g, pixel.b, pixel.a };
    for (size_t channel = 0; channel < expected.size(); ++channel) {
        if (std::abs(actual[channel] - expected[channel]) > tolerance) {
            std::string want;
            for (int value : expected)
                want += (want.empty() ? "" : " ") + std::to_string(value);
            std::fprintf(stderr, "dorlobus-probe: %s at %d %d is %d %d %d %d, expected %s within %d\n",
                arguments[0].c_str(), x, y, pixel.r, pixel.g, pixel.b, pixel.a, want.c_str(), tolerance);
            return 1;
        }
    }
    return 0;
}
