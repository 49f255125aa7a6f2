#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/GameTitle.h"

namespace app {

// A press of the left mouse button at `frame` and its release at frame + 1,
// at (x, y) in window pixels from the top-left corner (as the window's
// injected clicks take them; a headless run turns them into its own screen
// positions, counted from the bottom-left corner). The mouse is touch 0 as
// well, as in the window.
struct Click {
    int x = 0;
    int y = 0;
    int frame = 0;
    friend bool operator==(const Click&, const Click&) = default;
};

// The picture presented at `frame` (-1: the last frame of the run), written
// to `file` as PNG.
struct Screenshot {
    std::string file;
    int frame = -1;
    friend bool operator==(const Screenshot&, const Screenshot&) = default;
};

// How one run of the application starts. Frames are counted from 0, the
// first frame after the boot.
struct Options {
    bool headless = false;
    int frames = -1;            // frames to run; -1: until the application quits
    int width = 0, height = 0;  // the screen (the window); 0: the back end's own
    std::string data;           // the data folder; empty: the window's per-user one, headless a temporary one
    std::string assets;         // the assets folder; empty: the built-in one
    // A screen of the screen registry opened after the boot in place of the
    // logo screen (the run ends once it has been released); empty: the logo
    // screen. It is made from the title (0..2) when its maker takes one:
    // `title`, or the settings' title when that is -1.
    std::string open;
    int title = -1;
    std::vector<Click> clicks;
    std::vector<Screenshot> screenshots;
    bool signedOut = false;     // the achievements service's user starts signed out
    // A game opened after the boot in place of the logo screen (through the
    // wait-transition screen, as the title selection opens it); none: the
    // logos. With `resume` its suspend file is taken first, as the title
    // selection takes it (loaded, deleted, handed over).
    std::optional<GameTitle> game;
    bool resume = false;
    bool debugBoot = false;     // the first scene is the debug boot menu ("DebugBoot")
    // Print the time from the start of the program to the return of the
    // first presented frame ("startup-time: N ms") and end after that frame.
    bool startupTime = false;
    bool help = false;

    // The frame a screenshot is taken at.
    int FrameOf(const Screenshot& shot) const { return shot.frame >= 0 ? shot.frame : frames - 1; }
};

// One entry of the option table: its name ("--size"), the name of its value
// ("WxH"; none for a switch), a line of help, whether it may be given more
// than once, and its exclusion group: of the options that share a group, a
// command line may give only one. `take` stores the value into the options,
// or says what is wrong with it.
struct OptionSpec {
    const char* name;
    const char* value;
    const char* help;
    bool repeatable;
    const char* group;
    bool (*take)(Options& options, const std::string& value, std::string& error);
};

// The application's options, in the order the usage shows them.
std::span<const OptionSpec> OptionTable();
// "usage: gbcollection ...", one line, then a line per option; a tool that
// takes entries of the table names itself as `program`.
std::string Usage(std::span<const OptionSpec> table = OptionTable(), const std::string& program = "gbcollection");

// Reads a command line (without the program's name). None when it is bad:
// `error` then says why (main prints it with the usage and exits with 2).
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error,
                                    std::span<const OptionSpec> table = OptionTable());
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);

}  // namespace app
