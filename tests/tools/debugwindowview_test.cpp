// The debug window viewer in SDL's off-screen video driver: the window opens
// by F1, is worked by the mouse and the keys, prints each callback, and its
// pictures show it collapsed, expanded, resized and with the foldout open.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "platform/Texture.h"
#include "tests/WindowShot.h"

namespace {

CommandResult RunViewer(const std::string& args) { return RunInWindow(DEBUGWINDOWVIEW_PATH, args); }

std::shared_ptr<platform::Texture2D> Picture(const std::string& path) { return ReadPicture(path); }

// A pixel from the top-left corner; "dark" is the empty screen around the window.
platform::Color32 At(const platform::Texture2D& t, int x, int y) { return PixelAt(t, x, y); }
bool Dark(platform::Color32 c) { return c.r < 10 && c.g < 10 && c.b < 10; }

// At 960 x 540 the window is 431 x 400 in the middle: its header spans 70 to
// 102 from the top, the toggle sits at (283, 86), and the items start at 106,
// one under the other: the counting button (40 high), the frame label (30),
// two drop-downs, the field, two sliders, the toggle row and the foldout.
TEST(DebugWindowView, TheMouseAndTheKeysWorkTheItemsAndEachCallbackIsPrinted)
{
    const CommandResult r = RunViewer(
        "--frames 45 --key F1@3 --click 283,86@6 --click 469,126@10 --click 469,126@13 --key DownArrow@16 --key Return@19 "
        "--key DownArrow@22 --key Return@25 --click 280,356@28 --key F3@31 --click 489,396@34 --click 469,436@37 "
        "--click 657,86@41");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.output,
              "ready\nbutton 1\nbutton 2\ndropdown 1\nwhole 0\nwhole 1\ntoggle on\nfoldout filled\nclosed\n");
}

TEST(DebugWindowView, ThePicturesShowTheWindowCollapsedExpandedResizedAndWithTheFoldoutOpen)
{
    platform::TempDataFolder scratch;
    const std::string dir = scratch.Root();
    const CommandResult r = RunViewer("--frames 40 --key F1@3 --screenshot '" + dir + "/collapsed.png@5' --click 283,86@6 " +
                                      "--screenshot '" + dir + "/expanded.png@9' --click 469,436@10 --screenshot '" + dir +
                                      "/foldout.png@14' --drag 689,464,789,520@16 --screenshot '" + dir + "/resized.png@26'");
    ASSERT_EQ(r.code, 0) << r.output;
    const auto collapsed = Picture(dir + "/collapsed.png"), expanded = Picture(dir + "/expanded.png");
    const auto foldout = Picture(dir + "/foldout.png"), resized = Picture(dir + "/resized.png");
    ASSERT_TRUE(collapsed && expanded && foldout && resized);

    const platform::Color32 header = At(*collapsed, 500, 78);
    EXPECT_GT(header.b, 120);  // the blue header
    EXPECT_TRUE(Dark(At(*collapsed, 480, 300)));  // nothing below it
    EXPECT_FALSE(Dark(At(*expanded, 480, 126)));  // the counting button
    EXPECT_FALSE(Dark(At(*expanded, 480, 300)));  // the frame below the header
    EXPECT_TRUE(Dark(At(*expanded, 480, 500)));
    EXPECT_TRUE(Dark(At(*expanded, 750, 300)));
    // The foldout open: its sub-items take the place below its header.
    EXPECT_NE(At(*expanded, 290, 462).r, At(*foldout, 290, 462).r);
    // Dragged at the bottom-right corner by (100, 56): wider and taller.
    EXPECT_FALSE(Dark(At(*resized, 750, 300)));
    EXPECT_FALSE(Dark(At(*resized, 480, 500)));
    EXPECT_TRUE(Dark(At(*resized, 850, 300)));
}

TEST(DebugWindowView, RefusesBadArguments)
{
    for (const char* args : {"--key F99@3", "--key F1", "--key Nothing@2", "--drag 1,2,3@4", "--frames x", "--bogus",
                             "--frames 10 --key F1@10", "--frames 10 --drag 1,2,3,4@6", "--frames 5 --click 1,2@9"}) {
        const CommandResult r = RunViewer(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_NE(r.output.find("usage: debugwindowview"), std::string::npos) << args << "\n" << r.output;
    }
}

}  // namespace
