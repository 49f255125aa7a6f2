// The layout viewer in SDL's off-screen video driver: a layout shows, and
// clicks reach its buttons.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "platform/Texture.h"
#include "tests/WindowShot.h"

namespace {

using Result = CommandResult;

Result RunViewer(const std::string& args) { return RunInWindow(LAYOUTVIEW_PATH, args); }

TEST(LayoutView, ShowsALayoutAndReportsTheButtonsClicked)
{
    platform::TempDataFolder scratch;
    const std::string picture = scratch.Root() + "/dialog.png";
    // 960 x 540: the dialog's buttons sit at (280..460, 341..389) and (500..680, 341..389).
    const Result r = RunViewer("--frames 30 --click 590,365 --click 370,365 --click 900,40 --screenshot '" + picture + "' UI/Dialog");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.output, "click Landscape/Panel/Button1 Button 1\nclick Landscape/Panel/Button0 Button 0\n");
    auto shot = ReadPicture(picture);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 960);
    // The button's pixel, 300, 350 from the top-left corner.
    const platform::Color32 button = PixelAt(*shot, 300, 350);
    EXPECT_LT(button.r, 80);
    EXPECT_GT(button.b, 160);
}

TEST(LayoutView, ShowsATemplateWithoutACanvasOnOneOfTheGameScreensSize)
{
    platform::TempDataFolder scratch;
    const std::string picture = scratch.Root() + "/wallpaper.png";
    const Result r = RunViewer("--frames 5 --screenshot '" + picture + "' Wallpaper/WallpaperL001");
    ASSERT_EQ(r.code, 0) << r.output;
    auto shot = ReadPicture(picture);
    ASSERT_TRUE(shot);
    // The wallpaper fills the window: its dark background in a corner, its
    // frame (1008 x 912 units, 504 x 456 pixels) around the centre.
    const platform::Color32 corner = shot->GetPixel(20, 270), frame = shot->GetPixel(480 - 245, 270);
    EXPECT_LT(corner.r, 40);
    EXPECT_GT(corner.b, 50);
    EXPECT_GT(frame.b, 180);
    EXPECT_LT(frame.r, 90);
}

TEST(LayoutView, RefusesBadArgumentsAndMissingLayouts)
{
    EXPECT_EQ(RunViewer("").code, 2);
    EXPECT_EQ(RunViewer("--size 3x3 UI/Dialog").code, 2);
    EXPECT_EQ(RunViewer("../etc/passwd").code, 2);
    const Result missing = RunViewer("--frames 2 UI/NoSuchLayout");
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.output.find("no asset \"UI/NoSuchLayout\""), std::string::npos) << missing.output;
}

}  // namespace
