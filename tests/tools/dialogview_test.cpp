// The dialog viewer in SDL's off-screen video driver: each dialog comes up
// over the running frame and its answer comes back through a real touch.
#include <string>

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "platform/Texture.h"
#include "tests/WindowShot.h"

namespace {

CommandResult RunViewer(const std::string& args) { return RunInWindow(DIALOGVIEW_PATH, args); }

TEST(DialogView, EachDialogIsAnsweredByATouchInTheWindow)
{
    const std::pair<std::string, std::string> cases[] = {
        {"--frames 90 --press 1 yesno", "ready\nanswer Positive\n"},
        {"--frames 90 --press 0 decidecancel", "ready\nanswer Negative\n"},
        {"--frames 160 --press 0 --press 0 ok", "ready\nanswer Positive\nanswer Positive\n"},  // it opens again after an answer
        {"--frames 90 --press 2 list", "ready\npicked 2\n"},
        {"--frames 90 --press -1 list", "ready\nbacked out\n"},
        {"--frames 90 --press 0 scroll", "ready\nclosed\n"},
    };
    for (const auto& [args, expected] : cases) {
        const CommandResult r = RunViewer(args);
        EXPECT_EQ(r.code, 0) << args << "\n" << r.output;
        EXPECT_EQ(r.output, expected) << args;
    }
}

TEST(DialogView, TheShotShowsTheDialogOverTheUncoveredScreen)
{
    platform::TempDataFolder scratch;
    const std::string picture = scratch.Root() + "/dialog.png";
    const CommandResult r = RunViewer("--frames 60 --shot '" + picture + "' yesno");
    ASSERT_EQ(r.code, 0) << r.output;
    auto shot = ReadPicture(picture);
    ASSERT_TRUE(shot);
    // 960 x 540: the light panel in the middle, the blue Yes button at (590, 365 from the top).
    EXPECT_GT(PixelAt(*shot, 480, 200).r, 200);
    const platform::Color32 yes = PixelAt(*shot, 560, 365);
    EXPECT_GT(yes.b, 150);
    EXPECT_LT(yes.r, 100);
}

TEST(DialogView, RefusesBadArguments)
{
    for (const char* args : {"", "maybe", "--press x yesno", "--size 5x5 ok", "yesno list"}) {
        const CommandResult r = RunViewer(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_NE(r.output.find("usage: dialogview"), std::string::npos) << args;
    }
}

}  // namespace
