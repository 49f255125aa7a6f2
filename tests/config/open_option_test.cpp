// --open NAME [--title N]: a registered screen after the boot in place of the
// logos, made from the title when it takes one, ending the run when it closes.
#include <cstdlib>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "platform/Texture.h"
#include "tests/RunCommand.h"
#include "tests/WindowShot.h"

namespace {

std::vector<std::string> Split(const std::string& line) { return SplitWords(line); }

TEST(OpenOption, TakesARegisteredScreenAndItsTitle)
{
    std::string error;
    // On success the result holds the options. On refusal it is empty and `error` holds the
    // reason, which is why it is printed with the failed check.
    auto o = app::ParseOptions(Split("--open KeyConfigScreen --title 2"), error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->open, "KeyConfigScreen");
    EXPECT_EQ(o->title, 2);
    o = app::ParseOptions(Split("--open OpManualScreen"), error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->title, -1);  // the saved title
    const std::string usage = app::Usage();
    EXPECT_NE(usage.find("[--open NAME]"), std::string::npos) << usage;
    EXPECT_NE(usage.find("[--title N]"), std::string::npos) << usage;

    // Command lines that must be refused, each with a part of the message it must give. A part is
    // enough: "--title x" is checked up to the words "a title number", while "--title 3" must name
    // the range 0 to 2 as well.
    const struct {
        const char* line;
        const char* says;
    } bad[] = {
        {"--title 1", "--title needs --open NAME"},
        {"--open", "--open needs NAME"},
        {"--open NoSuchScreen", "--open: no screen is registered as \"NoSuchScreen\""},
        {"--open KeyConfigScreen --title 3", "--title needs a title number, 0 to 2"},
        {"--open KeyConfigScreen --title x", "--title needs a title number"},
        {"--open LogoScreen --title 1", "--open: the screen \"LogoScreen\" takes no title"},
        {"--open KeyConfigScreen --open OpManualScreen", "--open is given twice"},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(app::ParseOptions(Split(c.line), error)) << c.line;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line << ": " << error;
    }
}

// Uses the shared fixture as it is, under a name of its own for the tests of this option.
class OpenOptionTest : public ConfigFixture {};

TEST_F(OpenOptionTest, TheScreenTakesTheGivenOrTheSavedTitleAndTheRunEndsWithIt)
{
    // The saved title is the third and the one given further down is the second, so a screen that
    // takes its title from the wrong source is noticed.
    WriteSettings([](SystemSaveData& record) { record.GameTitle = SystemSave::GameTitle::Zolt3; });
    Open("KeyConfigScreen");
    ASSERT_NE(Find<KeyConfigScreen>(), nullptr);
    EXPECT_EQ(Find<KeyConfigScreen>()->GetTitle(), SystemSave::GameTitle::Zolt3);
    // In place of the logo screen, after the common screen.
    const auto stack = application->ScreenStack();
    // Exactly two screens: one more would mean that the logos or another screen had started as
    // well.
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0].type, "CommonScreen");
    EXPECT_EQ(stack[1].type, "KeyConfigScreen");

    // The last argument is the title number; 1 is Zolt2 and goes before the saved Zolt3.
    Open("KeyConfigScreen", 960, 540, 1);
    EXPECT_EQ(Find<KeyConfigScreen>()->GetTitle(), SystemSave::GameTitle::Zolt2);
    BackKey();
    const int frames = StepUntil([] { return false; }, 120);
    EXPECT_FALSE(running);
    EXPECT_LT(frames, 60);  // the fade out, then the end
}

TEST(OpenOptionExecutable, OpensTheScreenHeadlessAndRefusesAnUnknownOne)
{
    platform::TempDataFolder scratch;
    // The macros are joined to the neighbouring text as string literals. The single quotes keep
    // each path together as one argument if it contains spaces.
    const std::string app = std::string("'") + GB_APP_PATH + "' --assets '" GB_SOURCE_DIR "/assets' --data '" +
                            scratch.Root() + "/data' ";
    CommandResult r = RunCommand(app + "--headless --frames 40 --open OpManualScreen --title 0");
    EXPECT_EQ(r.code, 0) << r.output;
    // A good run prints nothing at all, so a single warning about a missing asset or setting fails
    // the test.
    EXPECT_EQ(r.output, "");
    r = RunCommand(app + "--headless --frames 40 --open Bogus");
    // A refused command line ends with code 2 and prints the reason together with the usage.
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("no screen is registered as \"Bogus\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("usage: gbcollection"), std::string::npos) << r.output;
}

}  // namespace

namespace {

// Pixels of a PNG's left half whose colour is near `want` (within 24 per channel).
int CountNear(const std::string& file, platform::Color32 want)
{
    // A picture that cannot be read counts as 0, so a missing screenshot fails the callers' lower
    // limits.
    const auto picture = ReadPicture(file);
    return picture ? PixelsNear(*picture, want, 24, picture->Width() / 2) : 0;
}

TEST(OpenOptionWindow, TheScreensComeUpInTheWindowWithTheMarkerAndPresetBsPicture)
{
#ifndef GB_HAVE_SDL
    // GTEST_SKIP leaves the test here, so nothing below it runs in a build without the window.
    GTEST_SKIP() << "built without the window";
#endif
    platform::TempDataFolder scratch;
    const std::string app = "--size 960x540 --assets '" GB_SOURCE_DIR "/assets' --data '" + scratch.Root() + "/data' ";
    const std::string keys = scratch.Root() + "/keys.png", manual = scratch.Root() + "/manual.png";
    // The picture is taken at frame 59 of a run of 60, which leaves the screen as much time as
    // possible to finish its opening.
    CommandResult r = RunInWindow(GB_APP_PATH, app + "--frames 60 --open KeyConfigScreen --screenshot '" + keys + "@59'");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_GT(CountNear(keys, {255, 204, 0, 255}), 40);  // the marker's ring on the pad picture
    // The manual with preset B touched: its picture's orange B tag.
    r = RunInWindow(GB_APP_PATH, app + "--frames 100 --open OpManualScreen --click 250,405@50 --screenshot '" + manual + "@99'");
    // The touch comes at frame 50 and the picture at 99, so the change to preset B has 49 frames
    // to settle before it is taken.
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_GT(CountNear(manual, {230, 110, 70, 255}), 100);
}

}  // namespace
