// The extended key configuration and the key guide in the window (SDL's
// off-screen driver), opened with --open and worked with clicks: each tab and
// the capture panel of the key configuration, both tabs of the key guide, in
// both orientations.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "platform/Texture.h"
#include "tests/WindowShot.h"

namespace {

// Pixels of a PNG whose colour is within `tolerance` per channel of `want`.
int CountNear(const std::string& file, platform::Color32 want, int tolerance = 12)
{
    const auto picture = ReadPicture(file);
    return picture ? PixelsNear(*picture, want, tolerance) : 0;
}

constexpr platform::Color32 kRow{52, 64, 90, 255};       // a row's face
constexpr platform::Color32 kSelected{61, 123, 224, 255}; // the tab shown
constexpr platform::Color32 kPad{196, 202, 214, 255};     // the pad picture
constexpr platform::Color32 kPanel{16, 24, 40, 255};      // the capture panel (near the background: exact)

struct Side {
    const char* size;
    const char* tabs[3];  // keyboard, controller, pad tab (x,y)
    const char* row;      // the first keyboard row
    const char* guideTab; // the key guide's controller tab
};

TEST(SteamWindow, EachTabThePanelAndTheKeyGuideComeUpInBothOrientations)
{
#ifndef GB_HAVE_SDL
    GTEST_SKIP() << "built without the window";
#endif
    platform::TempDataFolder scratch;
    const std::string app = "--assets '" GB_SOURCE_DIR "/assets' --data '" + scratch.Root() + "/data' ";
    const Side sides[] = {
        {"960x540", {"555,35", "715,35", "875,35"}, "270,127", "875,35"},
        {"540x960", {"100,100", "270,100", "440,100"}, "270,162", "355,100"},
    };
    for (const Side& s : sides) {
        const std::string dir = scratch.Root() + "/" + s.size;
        const std::string keyboard = dir + "-keyboard.png", controller = dir + "-controller.png", pad = dir + "-pad.png",
                          panel = dir + "-panel.png", guide = dir + "-guide.png", guidePad = dir + "-guide-pad.png";
        const std::string size = std::string("--size ") + s.size + " ";
        CommandResult r = RunInWindow(GB_APP_PATH, app + size + "--frames 150 --open KeyConfigSteamScreen --click " + s.tabs[0] +
                                     "@50 --screenshot '" + keyboard + "@70' --click " + s.tabs[1] + "@72 --screenshot '" +
                                     controller + "@95' --click " + s.tabs[2] + "@97 --screenshot '" + pad +
                                     "@120' --click " + s.tabs[0] + "@122 --click " + s.row + "@130 --screenshot '" + panel +
                                     "@148'");
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_GT(CountNear(keyboard, kRow), 20000) << s.size;  // the rows of the page
        EXPECT_GT(CountNear(keyboard, kSelected), 3000) << s.size;
        EXPECT_GT(CountNear(controller, kRow), 20000) << s.size;
        EXPECT_GT(CountNear(pad, kPad), 20000) << s.size;  // the pad's picture
        EXPECT_LT(CountNear(keyboard, kPad), 2000) << s.size;
        EXPECT_GT(CountNear(panel, kPanel, 2), 20000) << s.size;  // "press a key"
        EXPECT_LT(CountNear(keyboard, kPanel, 2), 1000) << s.size;

        r = RunInWindow(GB_APP_PATH, app + size + "--frames 100 --open OpManualMenuScreen --screenshot '" + guide + "@60' --click " +
                       s.guideTab + "@62 --screenshot '" + guidePad + "@90'");
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_GT(CountNear(guide, kRow), 15000) << s.size;
        EXPECT_GT(CountNear(guidePad, kRow), 15000) << s.size;
        EXPECT_GT(CountNear(guidePad, kSelected), 3000) << s.size;
    }
}

}  // namespace
