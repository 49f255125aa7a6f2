// The start options: one parser for the executable and the headless driver.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

// Cuts at spaces only and knows no quotes, so a value with a space in it would arrive as two
// arguments. A test that needs an empty list passes an empty vector itself.
std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> args;
    std::string word;
    for (char c : line) {
        if (c == ' ') {
            // Leading, trailing or doubled spaces add no empty argument: "a  b" gives "a" and "b".
            if (!word.empty()) args.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no space after it to push it; without this, "--headless --frames 2" would
    // lose its "2".
    if (!word.empty()) args.push_back(word);
    return args;
}

TEST(ParseOptions, ReadsEveryOptionIntoTheStartOptions)
{
    std::string error;
    // The assets folder has to exist, since a missing one is refused. Its path goes through Split
    // too, so it stays one argument only while it holds no space.
    const auto o = app::ParseOptions(Split("--headless --frames 12 --size 200x300 --data /tmp/d --assets " GB_SOURCE_DIR
                                           "/assets --click 10,20@3 --click 0,0@0 --screenshot a.png "
                                           "--screenshot b@c.png@11 --screenshot mail@home.png"),
                                     error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 12);
    EXPECT_EQ(o->width, 200);
    EXPECT_EQ(o->height, 300);
    EXPECT_EQ(o->data, "/tmp/d");
    EXPECT_EQ(o->assets, GB_SOURCE_DIR "/assets");
    // Each click is held as x, y, frame, in the order given: "10,20@3" becomes {10, 20, 3}.
    EXPECT_EQ(o->clicks, (std::vector<app::Click>{{10, 20, 3}, {0, 0, 0}}));
    // An "@" not followed by a frame belongs to the file name; no frame: the last one.
    EXPECT_EQ(o->screenshots, (std::vector<app::Screenshot>{{"a.png", -1}, {"b@c.png", 11}, {"mail@home.png", -1}}));
    // Frames count from 0, so the -1 of "a.png" resolves to 12 - 1 = 11. The next one names frame
    // 11 itself and gets the same answer.
    EXPECT_EQ(o->FrameOf(o->screenshots[0]), 11);
    EXPECT_EQ(o->FrameOf(o->screenshots[1]), 11);
    EXPECT_FALSE(o->help);

    // Nothing given: a window until the application quits, the back end's own size and folders.
    const auto none = app::ParseOptions(std::vector<std::string>{}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->headless);
    // -1 stands for no limit, which keeps it apart from 0, a count that can be asked for.
    EXPECT_EQ(none->frames, -1);
    EXPECT_EQ(none->width, 0);
    EXPECT_TRUE(none->data.empty() && none->assets.empty() && none->clicks.empty() && none->screenshots.empty());
    // A window run may take screenshots at given frames without an end.
    EXPECT_TRUE(app::ParseOptions(Split("--screenshot s.png@40"), error)) << error;
    // A request for help parses successfully, so a caller has to look at the flag before it starts
    // a run.
    const auto help = app::ParseOptions(Split("--frames 1 -h"), error);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help);
}

TEST(ParseOptions, BadValuesSayWhatIsWrong)
{
    // `says` is matched as a part of the message, so the words around it may change. The frame
    // cases turn on counting from 0: three frames are 0, 1 and 2, so "@3" is already too late, and
    // with "--frames 0" there is no last frame to shoot.
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"--bogus", "unknown option \"--bogus\""},
        {"extra", "unknown option \"extra\""},
        {"--frames", "--frames needs N"},
        {"--frames -1", "--frames needs a number"},
        {"--frames 12x", "--frames needs a number"},
        {"--frames 1 --frames 2", "--frames is given twice"},
        {"--headless", "--headless needs --frames N"},
        {"--headless --frames 2 --data", "--data needs DIR"},
        {"--assets /nonexistent/folder --headless --frames 1", "no assets folder \"/nonexistent/folder\""},
        {"--size 100", "--size needs WxH"},
        {"--size 15x400", "--size needs WxH"},
        {"--size 400x16385", "--size needs WxH"},
        {"--size 40x-4", "--size needs WxH"},
        {"--click 1,2", "--click needs X,Y@FRAME"},
        {"--click 1,2@", "--click needs X,Y@FRAME"},
        {"--click 1@4", "--click needs X,Y@FRAME"},
        {"--click -1,2@4", "--click needs X,Y@FRAME"},
        {"--click 1,2@x", "--click needs X,Y@FRAME"},
        {"--frames 3 --click 1,2@3", "--click at frame 3 is after the last frame (3 run)"},
        {"--screenshot @4", "--screenshot needs FILE"},
        {"--screenshot shot.png", "--screenshot shot.png needs @FRAME or --frames N"},
        {"--frames 3 --screenshot shot.png@3", "--screenshot shot.png asks for a frame after the last one (3 run)"},
        {"--frames 0 --screenshot shot.png", "--screenshot shot.png asks for a frame after the last one (0 run)"},
        {"--game", "--game needs NAME"},
        {"--game Zolt1", "--game needs a cartridge name: Qrn1, Qrn2, Qrn3, Wtb1, Wtb2 or Wtb3"},
        {"--game qrn1", "--game needs a cartridge name"},
        {"--game Qrn1 --game Wtb1", "--game is given twice"},
        {"--resume", "--resume needs --game NAME"},
        {"--startup-time --click 1,2@3", "--startup-time ends after frame 0: no --click at frame 3"},
        {"--startup-time --screenshot s.png@2", "--startup-time ends after frame 0: --screenshot s.png needs @0"},
        {"--startup-time --startup-time", "--startup-time is given twice"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by an earlier line cannot satisfy the search
        // below.
        std::string error;
        EXPECT_FALSE(app::ParseOptions(Split(c.line), error)) << c.line;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line << ": " << error;
    }
}

TEST(ParseOptions, GameTakesEachCartridgeNameAndResumeGoesWithIt)
{
    // The order has to match the enumerators of GameTitle, because the index is cast to one:
    // "Wtb1" at index 3 must be the title with value 3.
    const char* names[] = {"Qrn1", "Qrn2", "Qrn3", "Wtb1", "Wtb2", "Wtb3"};
    for (int i = 0; i < 6; ++i) {
        std::string error;
        const auto o = app::ParseOptions(Split(std::string("--game ") + names[i]), error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->game, static_cast<GameTitle>(i)) << names[i];
        EXPECT_FALSE(o->resume);
    }
    std::string error;
    // --resume comes first here on purpose: its need for --game is judged on the whole line, not
    // on what was read before it.
    const auto resumed = app::ParseOptions(Split("--resume --game Wtb2"), error);
    ASSERT_TRUE(resumed) << error;
    EXPECT_EQ(resumed->game, GameTitle::Wtb2);
    EXPECT_TRUE(resumed->resume);
    const auto none = app::ParseOptions(std::vector<std::string>{}, error);
    ASSERT_TRUE(none);
    // No game is a state of its own; a plain zero would mean Qrn1, the first title.
    EXPECT_FALSE(none->game);
    // --game opens the first screen: it shares that exclusion group.
    bool grouped = false;
    // An option without a group has a null pointer there, so it is tested before a string is made
    // from it. If --game were not in the table, `grouped` would stay false and the test would
    // fail.
    for (const app::OptionSpec& spec : app::OptionTable())
        if (std::string(spec.name) == "--game") grouped = spec.group && std::string(spec.group) == "first-screen";
    EXPECT_TRUE(grouped);
}

TEST(ParseOptions, OptionsOfOneGroupExcludeOneAnother)
{
    // A table of its own: options that open the first screen share a group.
    auto take = [](app::Options& o, const std::string& v, std::string&) {
        o.data += v + ";";
        return true;
    };
    // The second field names the value, or is null for a bare flag; the true of --other lets it be
    // repeated, and its null group leaves it free to stand beside either of the others.
    const app::OptionSpec table[] = {
        {"--one", "X", "", false, "first-screen", take},
        {"--two", nullptr, "", false, "first-screen", take},
        {"--other", nullptr, "", true, nullptr, take},
    };
    std::string error;
    EXPECT_TRUE(app::ParseOptions(Split("--one a --other --other"), error, table)) << error;
    EXPECT_TRUE(app::ParseOptions(Split("--two --other"), error, table)) << error;
    // The --other in between shows that the two need not be neighbours to clash.
    EXPECT_FALSE(app::ParseOptions(Split("--one a --other --two"), error, table));
    EXPECT_EQ(error, "--one and --two exclude one another");
    // An option repeated within its own group is reported as given twice, not as excluding itself.
    EXPECT_FALSE(app::ParseOptions(Split("--one a --one b"), error, table));
    EXPECT_EQ(error, "--one is given twice");
    // The usage is built from the table passed in: the value name follows its option, and the dots
    // mark the one that may be repeated.
    EXPECT_NE(app::Usage(table).find("[--one X] [--two] [--other]..."), std::string::npos) << app::Usage(table);
}

TEST(ParseOptions, TheUsageNamesEveryOption)
{
    const std::string usage = app::Usage();
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(usage.rfind("usage: gbcollection ", 0), 0u);
    // Walks the real table, so an option added there is checked without a change here.
    for (const app::OptionSpec& spec : app::OptionTable())
        EXPECT_NE(usage.find(spec.name), std::string::npos) << spec.name;
    EXPECT_NE(usage.find("[--click X,Y@FRAME]..."), std::string::npos) << usage;
    EXPECT_NE(usage.find("[--screenshot FILE[@FRAME]]..."), std::string::npos) << usage;
}

}  // namespace
