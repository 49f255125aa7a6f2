// The title selection in the window (SDL's off-screen driver), in both
// orientations: every title button shows the edition picture, the carousel
// the title image; a click on the language button switches both to the
// other edition.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TitleSelectFixture.h"
#include "platform/Texture.h"
#include "tests/WindowShot.h"

namespace {

struct Point {
    int x, y;  // window pixels from the top-left corner
};

// Layout units (1920 x 1080 or 1080 x 1920, origin at the centre, y up) at
// half size in a window of half the reference.
Point At(int width, int height, float x, float y)
{
    return {static_cast<int>(width / 2 + x / 2), static_cast<int>(height / 2 - y / 2)};
}

TEST(TitleSelectWindow, TheTitleButtonsShowTheEditionAndAClickOnTheLanguageButtonSwitchesIt)
{
#ifndef GB_HAVE_SDL
    GTEST_SKIP() << "built without the window";
#endif
    struct Case {
        const char* what;
        int width, height;
        Point titles[3];
        Point carousel;
        Point language;
    };
    const Case cases[] = {
        {"landscape", 960, 540,
         {At(960, 540, 500, 270), At(960, 540, 500, 60), At(960, 540, 500, -150)},
         At(960, 540, -460, -30), At(960, 540, 500, -340)},
        {"portrait", 540, 960,
         {At(540, 960, 0, -240), At(540, 960, 0, -430), At(540, 960, 0, -620)},
         At(540, 960, 0, 300), At(540, 960, 0, -790)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::TempDataFolder scratch;
        const std::string dir = scratch.Root();
        const std::string before = dir + "/before.png", after = dir + "/after.png";
        const std::string args = "--size " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                                 " --frames 170 --data '" + dir + "/data' --assets '" GB_SOURCE_DIR "/assets'" +
                                 " --open TitleSelectScreen --screenshot '" + before + "@70' --click " +
                                 std::to_string(c.language.x) + "," + std::to_string(c.language.y) +
                                 "@80 --screenshot '" + after + "@160'";
        const CommandResult r = RunInWindow(GB_APP_PATH, args);
        ASSERT_EQ(r.code, 0) << r.output;
        auto first = ReadPicture(before), second = ReadPicture(after);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_EQ(first->Width(), c.width);
        ASSERT_EQ(first->Height(), c.height);
        auto pixel = [](const platform::Texture2D& p, Point at) { return PixelAt(p, at.x, at.y); };
        // The edition the settings started with (the device's), then the other.
        const bool english = static_cast<bool>(Near(pixel(*first, c.titles[0]), TitleSelectColour::English, 4));
        const std::uint32_t shown = english ? TitleSelectColour::English : TitleSelectColour::Japanese;
        const std::uint32_t other = english ? TitleSelectColour::Japanese : TitleSelectColour::English;
        for (const Point& t : c.titles) {
            EXPECT_TRUE(Near(pixel(*first, t), shown, 4)) << "at " << t.x << "," << t.y;
            EXPECT_TRUE(Near(pixel(*second, t), other, 4)) << "at " << t.x << "," << t.y;
        }
        EXPECT_TRUE(Near(pixel(*first, c.carousel), TitleSelectColour::Title[english ? 3 : 0], 4));
        EXPECT_TRUE(Near(pixel(*second, c.carousel), TitleSelectColour::Title[english ? 0 : 3], 4));
    }
}

}  // namespace
