// The title selection in the window (SDL's off-screen driver), in both
// orientations: every title button shows the edition picture, the carousel
// the title image; a click on the language button switches both to the
// other edition.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TitleSelectFixture.h"
#include "platform/Texture.h"
#include "tests/RunCommand.h"

namespace {

std::shared_ptr<platform::Texture2D> ReadPicture(const std::string& file)
{
    const auto bytes = platform::DataFolder::ReadFile(file, 64 << 20);
    if (!bytes) {
        ADD_FAILURE() << "no file " << file;
        return nullptr;
    }
    std::string error;
    auto picture = platform::Texture2D::DecodePng(*bytes, error);
    if (!picture) ADD_FAILURE() << file << ": " << error;
    return picture;
}

bool Near(platform::Color32 c, std::uint32_t rgb)
{
    return std::abs(c.r - static_cast<int>(rgb >> 16 & 0xFF)) <= 4 && std::abs(c.g - static_cast<int>(rgb >> 8 & 0xFF)) <= 4 &&
           std::abs(c.b - static_cast<int>(rgb & 0xFF)) <= 4;
}

std::string Describe(platform::Color32 c)
{
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d, %d)", c.r, c.g, c.b);
    return text;
}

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
        const CommandResult r = RunCommand(std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '") +
                                           GB_APP_PATH + "' " + args);
        ASSERT_EQ(r.code, 0) << r.output;
        auto first = ReadPicture(before), second = ReadPicture(after);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_EQ(first->Width(), c.width);
        ASSERT_EQ(first->Height(), c.height);
        auto pixel = [](const platform::Texture2D& p, Point at) { return p.GetPixel(at.x, p.Height() - 1 - at.y); };  // rows bottom up
        // The edition the settings started with (the device's), then the other.
        const bool english = Near(pixel(*first, c.titles[0]), TitleSelectColour::English);
        const std::uint32_t shown = english ? TitleSelectColour::English : TitleSelectColour::Japanese;
        const std::uint32_t other = english ? TitleSelectColour::Japanese : TitleSelectColour::English;
        for (const Point& t : c.titles) {
            EXPECT_TRUE(Near(pixel(*first, t), shown)) << Describe(pixel(*first, t)) << " at " << t.x << "," << t.y;
            EXPECT_TRUE(Near(pixel(*second, t), other)) << Describe(pixel(*second, t)) << " at " << t.x << "," << t.y;
        }
        EXPECT_TRUE(Near(pixel(*first, c.carousel), TitleSelectColour::Title[english ? 3 : 0]))
            << Describe(pixel(*first, c.carousel));
        EXPECT_TRUE(Near(pixel(*second, c.carousel), TitleSelectColour::Title[english ? 0 : 3]))
            << Describe(pixel(*second, c.carousel));
    }
}

}  // namespace
