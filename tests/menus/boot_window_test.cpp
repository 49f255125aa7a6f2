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

::testing::AssertionResult Near(platform::Color32 c, std::uint32_t rgb)
{
    const int want[3] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                         static_cast<int>(rgb & 0xFF)};
    const int got[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > 4)
            return ::testing::AssertionFailure() << "(" << got[0] << ", " << got[1] << ", " << got[2] << ") is not ("
                                                 << want[0] << ", " << want[1] << ", " << want[2] << ")";
    return ::testing::AssertionSuccess();
}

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
    const CommandResult r = RunCommand(std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '") +
                                       GB_APP_PATH + "' " + args);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ASSERT_EQ(r.code, 0) << r.output;
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.what);
        auto picture = ReadPicture(dir + "/" + std::to_string(s.frame) + ".png");
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->Width(), 320);
        ASSERT_EQ(picture->Height(), 180);
        EXPECT_TRUE(Near(picture->GetPixel(s.x, picture->Height() - 1 - s.y), s.colour))  // rows bottom up
            << "at frame " << s.frame << " (the 1270 frames took " << took << " s)";
    }
}

}  // namespace
