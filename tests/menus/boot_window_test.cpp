// The executable in the window (SDL's off-screen driver): it boots through
// the logos to the main title, each stage's picture at its frame.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "platform/Texture.h"
#include "tests/WindowShot.h"

namespace {

TEST(BootWindow, TheWindowShowsThePublisherTheDeveloperTheCautionAndThenTheMainTitle)
{
#ifndef GB_HAVE_SDL
    GTEST_SKIP() << "built without the window";
#endif
    platform::TempDataFolder scratch;
    const std::string dir = scratch.Root();
    struct Shot {
        int frame;
        int x, y;  // of the 320 x 180 window, from the top-left corner
        std::uint32_t colour;
        const char* what;
    };
    // Frames are a sixtieth of a second apart: 2 s the publisher's logo, 7 s
    // the developer's, 12 s the caution, 21 s the main title.
    const Shot shots[] = {
        {120, 160, 90, StandInColour::TarmRed, "the publisher's logo"},
        {420, 160, 90, StandInColour::VelkinBlue, "the developer's logo"},
        {720, 50, 33, StandInColour::CautionOrange, "the caution panel's band"},
        {1260, 16, 90, StandInColour::MainTitleBackground, "the main title's background"},
    };
    std::string args = "--size 320x180 --frames 1270 --data '" + dir + "/data' --assets '" GB_SOURCE_DIR "/assets'";
    for (const Shot& s : shots) args += " --screenshot '" + dir + "/" + std::to_string(s.frame) + ".png@" + std::to_string(s.frame) + "'";
    const auto begin = std::chrono::steady_clock::now();
    const CommandResult r = RunInWindow(GB_APP_PATH, args);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ASSERT_EQ(r.code, 0) << r.output;
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.what);
        auto picture = ReadPicture(dir + "/" + std::to_string(s.frame) + ".png");
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->Width(), 320);
        ASSERT_EQ(picture->Height(), 180);
        EXPECT_TRUE(Near(PixelAt(*picture, s.x, s.y), s.colour, 4))
            << "at frame " << s.frame << " (the 1270 frames took " << took << " s)";
    }
}

}  // namespace
