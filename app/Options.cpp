/*
 * Turns a command line into an Options value, driven by a table whose entries each carry a
 * function that checks and stores one value. ParseOptions walks the arguments, finds each entry,
 * applies the repeat and group rules and calls its function; once all are read, CheckTogether
 * tests the combinations. The first failure stops the parse with its reason in `error`. Usage
 * builds its text from the same table, so a new entry shows up in both.
 */
#include "app/Options.h"

#include <map>

#include "app/Application.h"
#include "frame/ScreenRegistry.h"
#include "platform/DataFolder.h"
#include "save/SystemSave.h"

namespace app {

namespace {

// A whole number of 0 or more, at most nine digits.
bool ParseCount(const std::string& text, int& out)
{
    // Nine digits at most keep the value within a 32-bit int (999999999), so std::stoi cannot
    // throw. Signs fail the digit test, so "-1" cannot be typed and stays free to mean "not
    // given".
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::stoi(text);
    return true;
}

// Two counts around a separator ("960x540", "10,20").
bool ParsePair(const std::string& text, char separator, int& a, int& b)
{
    // Splits at the first separator: "960x540" gives 960 and 540, while "1x2x3" fails because
    // "2x3" is not a count. When only the second half is bad, `a` has already been written, so
    // callers parse into locals.
    const auto at = text.find(separator);
    return at != std::string::npos && ParseCount(text.substr(0, at), a) && ParseCount(text.substr(at + 1), b);
}

// Both limits are inclusive and are quoted in the error text of --size.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 16384;

// Switches ignore the value, which ParseOptions passes as an empty string, and cannot fail.
bool TakeHeadless(Options& o, const std::string&, std::string&)
{
    o.headless = true;
    return true;
}

bool TakeFrames(Options& o, const std::string& v, std::string& error)
{
    if (ParseCount(v, o.frames)) return true;
    error = "--frames needs a number of frames (0 or more)";
    return false;
}

bool TakeSize(Options& o, const std::string& v, std::string& error)
{
    int w = 0, h = 0;
    // Width and height are stored together or not at all; HeadlessApp uses them only when both are
    // above 0.
    if (ParsePair(v, 'x', w, h) && w >= kMinSide && h >= kMinSide && w <= kMaxSide && h <= kMaxSide) {
        o.width = w;
        o.height = h;
        return true;
    }
    error = "--size needs WxH, each from " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide);
    return false;
}

bool TakeData(Options& o, const std::string& v, std::string& error)
{
    // In Options an empty folder means the default one, so an empty argument is refused instead of
    // quietly selecting it.
    if (v.empty()) {
        error = "--data needs a folder";
        return false;
    }
    o.data = v;
    return true;
}

bool TakeAssets(Options& o, const std::string& v, std::string& error)
{
    if (v.empty()) {
        error = "--assets needs a folder";
        return false;
    }
    o.assets = v;
    return true;
}

bool TakeOpen(Options& o, const std::string& v, std::string& error)
{
    if (v.empty()) {
        error = "--open needs the name of a screen";
        return false;
    }
    o.open = v;
    return true;
}

bool TakeTitle(Options& o, const std::string& v, std::string& error)
{
    // A number that is too large is already in o.title when this fails, but ParseOptions then
    // returns no Options at all. MakeStartScreen relies on this limit for its cast.
    if (ParseCount(v, o.title) && o.title < static_cast<int>(SystemSave::GameTitle::_Count)) return true;
    error = "--title needs a title number, 0 to " + std::to_string(static_cast<int>(SystemSave::GameTitle::_Count) - 1);
    return false;
}

bool TakeClick(Options& o, const std::string& v, std::string& error)
{
    const auto at = v.find('@');
    Click c;
    // "10,20@5" gives x 10, y 20 and frame 5. The missing "@" has to be tested first, since the
    // two substr calls depend on `at` being a real position.
    if (at == std::string::npos || !ParsePair(v.substr(0, at), ',', c.x, c.y) || !ParseCount(v.substr(at + 1), c.frame)) {
        error = "--click needs X,Y@FRAME (window pixels from the top-left corner, and a frame from 0)";
        return false;
    }
    o.clicks.push_back(c);
    return true;
}

bool TakeScreenshot(Options& o, const std::string& v, std::string& error)
{
    Screenshot s;
    s.file = v;
    // FILE@FRAME; an "@" not followed by a frame number belongs to the file name.
    const auto at = v.rfind('@');
    if (at != std::string::npos && ParseCount(v.substr(at + 1), s.frame)) s.file = v.substr(0, at);
    if (s.file.empty()) {
        error = "--screenshot needs FILE or FILE@FRAME";
        return false;
    }
    o.screenshots.push_back(s);
    return true;
}

bool TakeSignedOut(Options& o, const std::string&, std::string&)
{
    o.signedOut = true;
    return true;
}

bool TakeGame(Options& o, const std::string& v, std::string& error)
{
    o.game = GameTitleOfImageName(v);
    if (o.game) return true;
    error = "--game needs a cartridge name: Qrn1, Qrn2, Qrn3, Wtb1, Wtb2 or Wtb3";
    return false;
}

bool TakeResume(Options& o, const std::string&, std::string&)
{
    o.resume = true;
    return true;
}

bool TakeDebugBoot(Options& o, const std::string&, std::string&)
{
    o.debugBoot = true;
    return true;
}

bool TakeStartupTime(Options& o, const std::string&, std::string&)
{
    o.startupTime = true;
    return true;
}

bool TakeHelp(Options& o, const std::string&, std::string&)
{
    o.help = true;
    return true;
}

// A null value name makes the entry a switch, which takes no following argument. The
// "first-screen" entries each decide what the run opens first, so only one of them may be given.
const OptionSpec kTable[] = {
    {"--headless", nullptr, "run without a window (needs --frames)", false, nullptr, TakeHeadless},
    {"--frames", "N", "end after N frames (default: when the application quits)", false, nullptr, TakeFrames},
    {"--size", "WxH", "the window's (or the headless screen's) size in pixels", false, nullptr, TakeSize},
    {"--data", "DIR", "the data folder (default: the per-user folder; headless: a temporary one)", false, nullptr,
     TakeData},
    {"--assets", "DIR", "the assets folder", false, nullptr, TakeAssets},
    {"--open", "NAME", "open the screen NAME after the boot instead of the logos; end when it closes", false,
     "first-screen", TakeOpen},
    {"--title", "N", "the title (0-2) of the screen --open makes (default: the saved one)", false, nullptr, TakeTitle},
    {"--click", "X,Y@FRAME", "press the left button at FRAME, release it at FRAME+1 (pixels from the top-left)", true,
     nullptr, TakeClick},
    {"--screenshot", "FILE[@FRAME]", "write the picture of FRAME (default: the last frame) to a PNG file", true, nullptr,
     TakeScreenshot},
    {"--signed-out", nullptr, "start with the achievements service's user signed out", false, nullptr, TakeSignedOut},
    {"--game", "NAME", "open the game NAME (Qrn1 .. Wtb3) after the boot instead of the logos", false, "first-screen",
     TakeGame},
    {"--resume", nullptr, "with --game: resume the game from its suspend file (which is then deleted)", false, nullptr,
     TakeResume},
    {"--debug-boot", nullptr, "start in the debug menu, on a data folder of its own (--data, else gbcollection-debug)",
     false, "first-screen", TakeDebugBoot},
    {"--startup-time", nullptr, "print the time from the start to the first frame shown, and end after that frame", false,
     nullptr, TakeStartupTime},
    {"--help", nullptr, "show this and end", false, nullptr, TakeHelp},
};

// Names must match exactly, so a value is a separate argument and "--size=960x540" is unknown.
// "-h" works only in a table that holds --help. The result points into the caller's table and
// serves as the entry's identity in ParseOptions.
const OptionSpec* Find(std::span<const OptionSpec> table, const std::string& name)
{
    for (const OptionSpec& spec : table)
        if (name == spec.name || (name == "-h" && std::string(spec.name) == "--help")) return &spec;
    return nullptr;
}

// What the options say together; empty when they agree.
std::string CheckTogether(const Options& o)
{
    // These checks wait until every argument is read, so the order on the command line does not
    // matter. --startup-time needs no --frames because it ends the run by itself.
    if (o.headless && o.frames < 0 && !o.startupTime) return "--headless needs --frames N";
    if (o.startupTime)
        for (const Click& c : o.clicks)
            if (c.frame > 0) return "--startup-time ends after frame 0: no --click at frame " + std::to_string(c.frame);
    // The default frame of -1 is refused here too: a plain FILE must be written as FILE@0.
    if (o.startupTime)
        for (const Screenshot& s : o.screenshots)
            if (s.frame != 0) return "--startup-time ends after frame 0: --screenshot " + s.file + " needs @0";
    if (o.resume && !o.game) return "--resume needs --game NAME";
    if (!o.assets.empty() && !platform::DataFolder::IsFolder(o.assets)) return "no assets folder \"" + o.assets + "\"";
    // Frames count from 0, so with --frames 10 the last is 9 and a click at 10 is refused. Without
    // --frames there is no upper limit to test.
    for (const Click& c : o.clicks)
        if (o.frames >= 0 && c.frame >= o.frames)
            return "--click at frame " + std::to_string(c.frame) + " is after the last frame (" +
                   std::to_string(o.frames) + " run)";
    for (const Screenshot& s : o.screenshots) {
        if (s.frame < 0 && o.frames < 0) return "--screenshot " + s.file + " needs @FRAME or --frames N";
        // FrameOf is negative when --frames 0 meets a screenshot without a frame: 0 - 1 gives -1,
        // a frame that does not exist.
        if (o.FrameOf(s) < 0 || (o.frames >= 0 && o.FrameOf(s) >= o.frames))
            return "--screenshot " + s.file + " asks for a frame after the last one (" + std::to_string(o.frames) +
                   " run)";
    }
    if (o.title >= 0 && o.open.empty()) return "--title needs --open NAME";
    if (!o.open.empty()) {
        // The registry has to be filled before it can be asked, and this check runs ahead of
        // RegisterApplication.
        RegisterScreens();
        if (!ScreenRegistry::Contains(o.open)) return "--open: no screen is registered as \"" + o.open + "\"";
        // MakeStartScreen can make a screen only from a title or from nothing, so a screen that
        // needs other arguments is turned down here, before the boot.
        const bool takesTitle = ScreenRegistry::Takes<SystemSave::GameTitle>(o.open);
        if (o.title >= 0 && !takesTitle) return "--open: the screen \"" + o.open + "\" takes no title";
        if (!takesTitle && !ScreenRegistry::Takes<>(o.open))
            return "--open: the screen \"" + o.open + "\" is made neither from nothing nor from a title";
    }
    return "";
}

}  // namespace

std::span<const OptionSpec> OptionTable() { return kTable; }

std::string Usage(std::span<const OptionSpec> table, const std::string& program)
{
    std::string line = "usage: " + program;
    std::string help;
    for (const OptionSpec& spec : table) {
        std::string shown = std::string(spec.name) + (spec.value ? std::string(" ") + spec.value : "");
        line += " [" + shown + "]" + (spec.repeatable ? "..." : "");
        // Pads the help text to a common column: "--size WxH" has 10 characters and gets 18
        // spaces. Names of 28 or more get a single space, which also keeps the unsigned
        // subtraction from wrapping.
        help += "  " + shown + std::string(shown.size() < 28 ? 28 - shown.size() : 1, ' ') + spec.help + "\n";
    }
    return line + "\n" + help;
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error,
                                    std::span<const OptionSpec> table)
{
    Options o;
    // Counted per table entry, not per spelling, so "-h --help" is the same option given twice.
    std::map<const OptionSpec*, int> given;
    std::map<std::string, const OptionSpec*> groups;  // the option given of each group
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const OptionSpec* spec = Find(table, arg);
        if (!spec) {
            error = "unknown option \"" + arg + "\"";
            return std::nullopt;
        }
        if (++given[spec] > 1 && !spec->repeatable) {
            error = std::string(spec->name) + " is given twice";
            return std::nullopt;
        }
        if (spec->group) {
            // emplace keeps the first option of the group. After --open, a --game finds --open
            // stored and fails; comparing the entries lets a repeatable option of a group follow
            // itself.
            auto [it, first] = groups.emplace(spec->group, spec);
            if (!first && it->second != spec) {
                error = std::string(it->second->name) + " and " + spec->name + " exclude one another";
                return std::nullopt;
            }
        }
        std::string value;
        if (spec->value) {
            if (i + 1 >= args.size()) {
                error = std::string(spec->name) + " needs " + spec->value;
                return std::nullopt;
            }
            // The next argument is the value whatever it looks like, even with leading dashes;
            // advancing `i` keeps it from being read as an option.
            value = args[++i];
        }
        if (!spec->take(o, value, error)) return std::nullopt;
    }
    // Help skips the combined checks, so "--resume --help" still shows it, though a bad argument
    // met during the walk has already ended the parse.
    if (o.help) return o;
    error = CheckTogether(o);
    if (!error.empty()) return std::nullopt;
    return o;
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error)
{
    std::vector<std::string> args;
    // Starts at 1 to leave out the program's name; an argc of 0 gives an empty list.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseOptions(args, error);
}

}  // namespace app
