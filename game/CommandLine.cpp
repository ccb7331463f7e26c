/*
 * Walks the argument list once from left to right and fills the caller's Options record; an option
 * with a value moves the walk past that value as well. The first bad argument ends the walk with
 * false and a message, and fields set before it keep their new values, so the record is meant for
 * use only after true. Only the text itself is judged here: whether a folder can be written or a
 * script can be read shows when Main opens them. The one rule about two options together is
 * checked after the walk, so their order on the command line does not matter.
 */
#include "game/CommandLine.h"

#include "game/PrintableText.h"

#include <charconv>
#include <cmath>

namespace Game {

namespace {

    // A finite number of seconds, not below 0.
    bool ParseSeconds(const std::string& text, double& seconds)
    {
        // from_chars stops at the first character that does not fit, so "5s" yields 5 without an
        // error and only the end check refuses it. It also reads "inf" and "nan" as numbers, which
        // the finite check turns away; "-1" falls to the last test, and "1e3" passes as 1000.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        return ec == std::errc {} && end == text.data() + text.size() && std::isfinite(seconds) && seconds >= 0;
    }

} // namespace

const char* Usage()
{
    // One string literal, so the pointer stays valid for the whole run and the caller frees
    // nothing. Option names, script events and exit codes are repeated here by hand: a change to
    // the parser, the event table or Main's return values needs the same change in this text.
    return "usage: dorlobus [options]\n"
           "  --seconds S      stop after S seconds of game time (stored preferences are saved)\n"
           "  --fast           step frames as fast as possible instead of in real time\n"
           "  --data DIR       the persistent folder (stored preferences live there); default:\n"
           "                   $XDG_DATA_HOME/dorlobus or ~/.local/share/dorlobus\n"
           "  --platform NAME  android (default), ios, editor or desktop\n"
           "  --seed N         the seed of the random source; default: drawn from entropy and\n"
           "                   logged, so that the run can be replayed with --seed\n"
           "  --script FILE    timed input: one 'SECONDS EVENT ARGS' per line, '#' comments;\n"
           "                   events: down X Y, move X Y, up X Y, tap X Y, key NAME, pause,\n"
           "                   resume, quit\n"
           "  --ads MODE       how ads behave: fill (default; each full-screen ad shows for a\n"
           "                   moment, then closes), fail (every request fails), none (no ad\n"
           "                   is ever ready), stuck (a shown ad never reports its close)\n"
           "  --scene NAME     the first switch goes to scene NAME instead of the main menu\n"
           "  --window         draw the game in a window, in real time (not with --fast): the\n"
           "                   mouse or a finger taps and drags, Escape is the back key, closing\n"
           "                   the window quits\n"
           "  --screenshot FILE SECONDS\n"
           "                   write the frame at SECONDS of game time to FILE as a PNG picture of\n"
           "                   the screen's pixels (also without a window; may be given several\n"
           "                   times)\n"
           "  --help           this text\n"
           "SIGTERM and SIGINT end the run through the quit path (stored preferences are saved),\n"
           "exit 0. A refused option, script or data folder exits with 2; a window that cannot open, or a\n"
           "screenshot that is not written, exits with 1.\n";
}

// A repeated option overwrites its field, so the last one counts: "--seconds 5 --seconds 9" stops
// at 9. Each --screenshot adds an entry instead.
bool ParseCommandLine(const std::vector<std::string>& arguments, Options& options, std::string& error)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Takes the next argument whatever it looks like, so "--data --fast" means a folder called
        // "--fast". It moves the loop's index, which keeps the value from being read as an option
        // in the next round; name still refers to the option itself, so messages stay right.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = name + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--fast") {
            options.fast = true;
        } else if (name == "--seconds") {
            if (!value(text))
                return false;
            // Read into a local first, so that the optional field is set only by a valid number.
            double seconds = 0;
            if (!ParseSeconds(text, seconds)) {
                error = "--seconds needs a number of seconds, got " + Quoted(text);
                return false;
            }
            options.seconds = seconds;
        } else if (name == "--data") {
            if (!value(options.dataFolder))
                return false;
            // An empty folder in the record means "use the default" to Main, so an explicit empty
            // value has to be refused here or it would quietly select the default.
            if (options.dataFolder.empty()) {
                error = "--data needs a folder, got an empty name";
                return false;
            }
        } else if (name == "--platform") {
            if (!value(text))
                return false;
            if (!Engine::ParseRuntimePlatform(text, options.platform)) {
                error = "unknown platform " + Quoted(text) + " (android, ios, editor, desktop)";
                return false;
            }
        } else if (name == "--seed") {
            if (!value(text))
                return false;
            uint64_t seed = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            // The number is decimal and unsigned: "-1" is no match, "0x10" stops at the x and
            // fails the end check, and 18446744073709551616 is out of range.
            if (ec != std::errc {} || end != text.data() + text.size()) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, got " + Quoted(text);
                return false;
            }
            options.seed = seed;
        } else if (name == "--script") {
            if (!value(options.scriptFile))
                return false;
            // Main takes an empty script name as "no script", so an empty value would otherwise
            // run the game without its input.
            if (options.scriptFile.empty()) {
                error = "--script needs a file, got an empty name";
                return false;
            }
        } else if (name == "--scene") {
            if (!value(options.startScene))
                return false;
            if (options.startScene.empty()) {
                error = "--scene needs a scene name, got an empty name";
                return false;
            }
        } else if (name == "--window") {
            options.window = true;
        } else if (name == "--screenshot") {
            // Two values are needed, so i + 2 must still be an index: for "--screenshot a.png 5"
            // alone, i is 0 and 2 is below the size of 3.
            if (i + 2 >= arguments.size()) {
                error = "--screenshot needs a file and a time in seconds";
                return false;
            }
            Screenshot shot;
            shot.file = arguments[++i];
            text = arguments[++i];
            if (shot.file.empty()) {
                error = "--screenshot needs a file, got an empty name";
                return false;
            }
            if (!ParseSeconds(text, shot.seconds)) {
                error = "--screenshot needs a time in seconds after the file, got " + Quoted(text);
                return false;
            }
            // Added only once both values are good. The list keeps the order of the command line;
            // FrameOutput sorts its own copy by time.
            options.screenshots.push_back(std::move(shot));
        } else if (name == "--ads") {
            if (!value(text))
                return false;
            std::optional<Ads::AdsBehaviour> behaviour = Ads::ParseAdsBehaviour(text);
            if (!behaviour) {
                error = "unknown ads mode " + Quoted(text) + " (fill, fail, none, stuck)";
                return false;
            }
            options.ads = *behaviour;
        } else {
            error = "unknown option " + Quoted(name);
            return false;
        }
    }
    if (options.window && options.fast) {
        error = "--window and --fast cannot be combined: the window shows the frames in real time";
        return false;
    }
    return true;
}

} // namespace Game
