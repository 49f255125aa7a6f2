// `gbcollection --game Qrn1` in the window (SDL's off-screen driver), in
// both orientations: the demo's picture between the wallpaper's frame and the
// pad parts, at the places a headless run of the same size shows them, and a
// click on A raises the demo's counter in a later shot.
#include <cstdlib>
#include <memory>
#include <string>

#include "GameScreenFixture.h"
#include "platform/Texture.h"
#include "tests/WindowShot.h"

namespace {

// The headless run supplies the positions and the expected colours, then the real program is run
// once per size. It takes a shot at frame 50, is clicked at 60 and takes another at 80, so the two
// shots differ by the click's effect alone.
TEST_F(GameScreenTest, TheWindowShowsTheDemoBetweenTheWallpaperAndThePadAndAClickOnARaisesTheCounter)
{
#ifndef GB_HAVE_SDL
    // GTEST_SKIP returns from the test, so nothing below runs in such a build.
    GTEST_SKIP() << "built without the window";
#endif
    const struct {
        int width, height;
    } sizes[] = {{540, 960}, {960, 540}};
    for (const auto& size : sizes) {
        const std::string wxh = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(wxh);
        // Where things are, headless.
        Boot("--game Qrn1", wxh);
        Frames(20);
        ASSERT_TRUE(application->StepAndDraw());
        GameMainView& view = *Game()->View();
        // Landscape and portrait have separate images; the size decides which one is on screen.
        platform::ui::RawImage* image =
            size.width > size.height ? view.LandscapeGbScreen1() : view.PortraitGbScreen1();
        const platform::Rect picture = platform::ui::RectOf(image)->WorldRect();
        const platform::Vector2 a = Centre(platform::ui::RectOf(PadPart(GameMainPads::vpadBtnA)));
        const platform::Vector2 cross = Centre(platform::ui::RectOf(PadPart(GameMainPads::vpadBtnUDRL)));
        const struct {
            const char* what;
            int x, y;  // from the bottom-left corner
        } points[] = {
            {"the picture's middle", static_cast<int>(picture.x + picture.width / 2), static_cast<int>(picture.y + picture.height / 2)},
            {"the wallpaper's frame", static_cast<int>(picture.x - 4), static_cast<int>(picture.y + picture.height / 2)},
            {"the A button", static_cast<int>(a.x), static_cast<int>(a.y)},
            {"the cross", static_cast<int>(cross.x), static_cast<int>(cross.y)},
        };
        // The colours are copied out now because the frame belongs to the application, which is
        // destroyed below. The picture's rectangle and the points are plain values and stay
        // usable; view and image do not.
        std::vector<platform::Color> headless;
        for (const auto& p : points) headless.push_back(Backend().LastFrame().Pixel(p.x, p.y));
        application.reset();

        const std::string dir = scratch.Root() + "/window" + wxh;
        const std::string before = dir + "/before.png", after = dir + "/after.png";
        // The click counts its y from the top while the points count from the bottom, hence the
        // subtraction: with a height of 540, a.y = 100 becomes 440. The 90 frames leave room for
        // the last shot at 80.
        const std::string args = "--game Qrn1 --size " + wxh + " --frames 90 --data '" + dir + "/data' --click " +
                                 std::to_string(static_cast<int>(a.x)) + "," +
                                 std::to_string(size.height - static_cast<int>(a.y)) + "@60 --screenshot '" + before +
                                 "@50' --screenshot '" + after + "@80'";
        platform::DataFolder::CreateFolder(dir);
        const CommandResult r = RunInWindow(GB_APP_PATH, args);
        ASSERT_EQ(r.code, 0) << r.output;
        const auto shot = ReadPicture(before), later = ReadPicture(after);
        ASSERT_TRUE(shot && later);
        ASSERT_EQ(shot->Width(), size.width);
        ASSERT_EQ(shot->Height(), size.height);
        // The first shot, taken before the click, must match the headless colours within a margin
        // of 6.
        for (std::size_t i = 0; i < std::size(points); ++i)
            EXPECT_TRUE(Near(shot->GetPixel(points[i].x, points[i].y), Rgb(headless[i]), 6)) << points[i].what;

        // The click changed the picture, and only the picture: the counter.
        int changed = 0, outside = 0;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                if (shot->GetPixel(x, y) == later->GetPixel(x, y)) continue;
                // The right and top edges are exclusive, so a picture from 100 with width 320
                // covers 100 to 419.
                const bool inPicture = x >= picture.x && x < picture.x + picture.width && y >= picture.y &&
                                       y < picture.y + picture.height;
                ++(inPicture ? changed : outside);
            }
        EXPECT_GT(changed, 0);
        // This also requires the A button to look released again by the second shot.
        EXPECT_EQ(outside, 0);
    }
}

}  // namespace
