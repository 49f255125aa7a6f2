// The debug scenes in the window (SDL's off-screen driver): one --debug-boot
// run per scene, clicking that scene's button in the boot menu and taking a
// screenshot 30 frames later; each picture shows the scene's stand-in, and
// "Emu" the demo's picture under the overlay's top button. A run without
// --data keeps to the per-user folder "gbcollection-debug".
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DebugScenesFixture.h"
#include "platform/TempDataFolder.h"
#include "platform/Texture.h"
#include "tests/WindowShot.h"

namespace {

constexpr int Width = 960, Height = 540;

struct Rgb {
    int r, g, b;
};

// --debug-boot in the off-screen window of that size.
CommandResult RunWindow(const std::string& env, const std::string& args)
{
    return RunInWindow(GB_APP_PATH, "--debug-boot --size " + std::to_string(Width) + "x" + std::to_string(Height) + " " + args,
                       env);
}

// A pixel of the picture at window pixels from the top-left corner is
// within 3 of `want` in every channel.
void ExpectColour(const platform::Texture2D& picture, int x, int y, Rgb want, const std::string& what)
{
    const platform::Color32 c = PixelAt(picture, x, y);
    EXPECT_NEAR(c.r, want.r, 3) << what << " at " << x << "," << y;
    EXPECT_NEAR(c.g, want.g, 3) << what << " at " << x << "," << y;
    EXPECT_NEAR(c.b, want.b, 3) << what << " at " << x << "," << y;
}

class DebugWindowRunTest : public DebugScenesFixture {
protected:
    // A control's centre as a --click argument: window pixels from the top-left.
    static std::string ClickAt(const platform::Component* control, int frame)
    {
        const platform::Vector2 p = Centre(control);
        return "--click " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(Height - static_cast<int>(p.y)) +
               "@" + std::to_string(frame);
    }
};

TEST_F(DebugWindowRunTest, EveryScenesButtonLeadsToItsStandIn)
{
#ifndef GB_HAVE_SDL
    GTEST_SKIP() << "built without the window";
#endif
    // Where the buttons are, from the same layouts headless.
    Boot(Width, Height);
    std::vector<std::string> menu;
    for (int i = 0; i < DebugView::ButtonCount; ++i) menu.push_back(ClickAt(MenuButton(i), 5));
    Open(MenuRomSelect, "RomSelect");
    const std::string qrn1 = ClickAt(At<platform::ui::Button>("Canvas/Roms/Qrn1"), 15);
    Touch(At<platform::ui::Button>("Canvas/Roms/Qrn1"));
    ASSERT_TRUE(WaitScene("Emu"));
    const platform::Rect screenRect = platform::ui::RectOf(At<platform::ui::RawImage>("Canvas/Picture"))->WorldRect();
    const platform::Rect top = platform::ui::RectOf(At<platform::ui::Button>("Canvas/TopButton", 1))->WorldRect();
    application.reset();

    platform::TempDataFolder scratch;
    const std::string data = "--data '" + scratch.Root() + "/data' ";
    const struct {
        const char* scene;
        int button;
        Rgb background;
    } scenes[] = {
        {"RomSelect", MenuRomSelect, {0x1e, 0x3a, 0x24}},
        {"SixAxisTest", MenuSixAxisTest, {0x34, 0x20, 0x4a}},
        {"AchievementsTest", MenuAchievementsTest, {0x16, 0x38, 0x3c}},
        {"DebugCrashSaveData", MenuCrashSaveData, {0x4a, 0x1c, 0x1c}},
    };
    for (const auto& s : scenes) {
        SCOPED_TRACE(s.scene);
        const std::string shot = scratch.Root() + "/" + s.scene + ".png";
        const CommandResult r = RunWindow("", data + "--frames 40 " + menu[static_cast<std::size_t>(s.button)] +
                                                  " --screenshot '" + shot + "@35'");
        ASSERT_EQ(r.code, 0) << r.output;
        auto picture = ReadPicture(shot);
        ASSERT_NE(picture, nullptr);
        ExpectColour(*picture, 20, Height / 2, s.background, "the scene's background");
    }

    // The boot menu itself, without a click.
    const std::string boot = scratch.Root() + "/DebugBoot.png";
    CommandResult r = RunWindow("", data + "--frames 10 --screenshot '" + boot + "@5'");
    ASSERT_EQ(r.code, 0) << r.output;
    auto picture0 = ReadPicture(boot);
    ASSERT_NE(picture0, nullptr);
    ExpectColour(*picture0, 20, Height / 2, {0x1c, 0x2a, 0x44}, "the boot menu's background");

    // "Emu": through the chooser; the demo's light picture and the overlay's
    // orange top button.
    const std::string emu = scratch.Root() + "/Emu.png";
    r = RunWindow("", data + "--frames 50 " + menu[MenuRomSelect] + " " + qrn1 + " --screenshot '" + emu + "@45'");
    ASSERT_EQ(r.code, 0) << r.output;
    auto picture = ReadPicture(emu);
    ASSERT_NE(picture, nullptr);
    // Near the picture's bottom-left corner: the demo's background.
    const int px = static_cast<int>(screenRect.x + 8), py = Height - static_cast<int>(screenRect.y + 8);
    const platform::Color32 screen = picture->GetPixel(px, picture->Height() - 1 - py);
    EXPECT_GT(screen.g, 200) << "the demo's picture at " << px << "," << py;
    EXPECT_GT(screen.r, 180);
    ExpectColour(*picture, static_cast<int>(top.x + 6), Height - static_cast<int>(top.y + top.height / 2), {0xff, 0x9a, 0x00},
                 "the overlay's top button");
}

TEST_F(DebugWindowRunTest, WithoutDataTheWindowKeepsToTheDebugFolder)
{
#ifndef GB_HAVE_SDL
    GTEST_SKIP() << "built without the window";
#endif
    Boot(Width, Height);
    const std::string tool = ClickAt(MenuButton(MenuCrashSaveData), 5);
    Open(MenuCrashSaveData, "DebugCrashSaveData");
    const std::string system = ClickAt(At<platform::ui::Button>("Canvas/Buttons/System"), 20);
    application.reset();

    platform::TempDataFolder scratch;
    const std::string home = scratch.Root() + "/share";
    std::filesystem::create_directories(home);
    const CommandResult r = RunWindow("XDG_DATA_HOME='" + home + "'", "--frames 30 " + tool + " " + system);
    ASSERT_EQ(r.code, 0) << r.output;
    std::vector<std::uint8_t> pattern;
    for (int i = 0; i < 100; ++i) pattern.push_back(static_cast<std::uint8_t>(i));
    EXPECT_EQ(platform::DataFolder::ReadFile(home + "/" + app::DebugDataFolderName + "/System.dat", 1 << 20), pattern);
    std::vector<std::string> entries;
    for (const auto& e : std::filesystem::directory_iterator(home)) entries.push_back(e.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{app::DebugDataFolderName});
    EXPECT_FALSE(std::filesystem::exists(home + "/" + app::DataFolderName));
}

}  // namespace
