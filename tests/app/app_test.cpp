#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/HeadlessApp.h"
#include "frame/SystemManager.h"
#include "frame/ViewBase.h"
#include "frame/ViewComponentCollection.h"
#include "frame/ViewManager.h"
#include "input/GameInputManager.h"
#include "platform/Input.h"
#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "platform/Texture.h"
#include "tests/RunCommand.h"
#include "tests/WindowShot.h"

namespace {

using Result = CommandResult;

// Runs the application with `args` (stdout and stderr together).
Result RunApp(const std::string& args) { return RunCommand(std::string("'") + GB_APP_PATH + "' " + args); }

TEST(AppExecutable, HeadlessRunsTheGivenFramesAndExitsZero)
{
    platform::TempDataFolder scratch;
    const std::string data = scratch.Root() + "/chosen";
    Result r = RunApp("--headless --frames 5 --data '" + data + "' --assets '" GB_SOURCE_DIR "/assets'");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.output, "");
    EXPECT_TRUE(platform::DataFolder::IsFolder(data));
    // Without its layouts it still runs: each missing one is reported.
    r = RunApp("--headless --frames 5 --data '" + data + "' --assets '" + scratch.Root() + "'");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("error: the layout \"UI/Fade\" did not load"), std::string::npos) << r.output;
}

TEST(AppExecutable, BadOptionsGiveTheUsageLineAndExitTwo)
{
    for (const char* args : {"--bogus", "extra", "--frames", "--frames -1", "--frames 12x", "--headless",
                             "--headless --frames 2 --data", "--assets /nonexistent/folder --headless --frames 1",
                             "--headless --frames 2 --size 4x4", "--headless --frames 2 --click 1,2",
                             "--headless --frames 2 --click 1,2@2", "--headless --frames 2 --screenshot x.png@2",
                             "--headless --frames 2 --game Zolt1", "--headless --frames 2 --resume"}) {
        SCOPED_TRACE(args);
        Result r = RunApp(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.output.find("usage: gbcollection"), std::string::npos) << r.output;
    }
}

TEST(AppExecutable, GameOpensTheGameAfterTheBootAndResumeSaysWhenThereIsNothingToResume)
{
    platform::TempDataFolder scratch;
    const std::string data = " --data '" + scratch.Root() + "/data'";
    Result r = RunApp("--headless --frames 40 --game Wtb3" + data);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.output, "");
    // The run's quit wrote the suspend file; the next run takes it.
    EXPECT_TRUE(platform::DataFolder::IsFile(scratch.Root() + "/data/Wtb3/Wtb3.qsv"));
    EXPECT_TRUE(platform::DataFolder::IsFile(scratch.Root() + "/data/Wtb3/Wtb3.sav"));
    r = RunApp("--headless --frames 40 --game Wtb3 --resume" + data);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.output, "");
    platform::DataFolder::DeleteFile(scratch.Root() + "/data/Wtb3/Wtb3.qsv");
    r = RunApp("--headless --frames 40 --game Wtb3 --resume" + data);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("no suspend file \"Wtb3/Wtb3.qsv\" to resume"), std::string::npos) << r.output;
}

TEST(AppExecutable, HeadlessScreenshotsAreThePicturesOfTheirFrames)
{
    platform::TempDataFolder scratch;
    const std::string last = scratch.Root() + "/last.png", first = scratch.Root() + "/first.png",
                      again = scratch.Root() + "/again.png";
    // Three frames: from the fourth on the boot logos fade in.
    Result r = RunApp("--headless --frames 3 --size 160x240 --data '" + scratch.Root() + "/data' --screenshot '" + last +
                      "' --screenshot '" + first + "@0' --screenshot '" + again + "@2' --click 80,120@1");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.output, "");
    for (const std::string& file : {last, first, again}) {
        auto picture = ReadPicture(file);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), 160) << file;
        EXPECT_EQ(picture->Height(), 240) << file;
    }
    // The last frame, by default and by number: the same picture, the common
    // screen's black fade over the whole screen.
    EXPECT_EQ(platform::DataFolder::ReadFile(last, 64 << 20), platform::DataFolder::ReadFile(again, 64 << 20));
    auto picture = ReadPicture(last);
    ASSERT_NE(picture, nullptr);
    const platform::Color32 middle = picture->GetPixel(80, 120);
    EXPECT_EQ(middle.r + middle.g + middle.b, 0);
    EXPECT_EQ(middle.a, 255);

    // A picture that cannot be written fails the run (exit 1), with a line.
    r = RunApp("--headless --frames 2 --screenshot '" + scratch.Root() + "/no/such/folder/x.png'");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.output.find("error: the picture \"" + scratch.Root() + "/no/such/folder/x.png\" of frame 1 was not written"),
              std::string::npos)
        << r.output;
}

// The application in the off-screen window.
Result RunWindow(const std::string& args) { return RunInWindow(GB_APP_PATH, args); }

TEST(AppExecutable, TheWindowTakesTheSameOptions)
{
#ifndef GB_HAVE_SDL
    GTEST_SKIP() << "built without the window";
#endif
    platform::TempDataFolder scratch;
    const std::string shot = scratch.Root() + "/window.png", copy = scratch.Root() + "/copy.png";
    // Two frames, before the boot logos fade in (the fade steps by frames,
    // so its first step comes in the third however long the frames take).
    const Result r = RunWindow("--size 320x480 --frames 2 --data '" + scratch.Root() + "/data' --click 160,240@0 "
                               "--screenshot '" + shot + "' --screenshot '" + copy + "@1'");
    ASSERT_EQ(r.code, 0) << r.output;
    auto picture = ReadPicture(shot);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 320);
    EXPECT_EQ(picture->Height(), 480);
    const platform::Color32 middle = picture->GetPixel(160, 240);
    EXPECT_EQ(middle.r + middle.g + middle.b, 0);  // black, as headless
    EXPECT_EQ(platform::DataFolder::ReadFile(shot, 64 << 20), platform::DataFolder::ReadFile(copy, 64 << 20));
    // Bad values are refused before a window opens.
    const Result bad = RunWindow("--screenshot '" + shot + "'");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.output.find("needs @FRAME or --frames N"), std::string::npos) << bad.output;
}

TEST(HeadlessApp, BootsIntoTheCommonAndLogoScreens)
{
    app::SetAssetsPath(GB_SOURCE_DIR "/assets");
    app::HeadlessApp application;
    EXPECT_EQ(application.ScreenStack().size(), 2u);
    ASSERT_TRUE(application.Step(3));
    const auto stack = application.ScreenStack();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0].type, "CommonScreen");
    EXPECT_EQ(stack[1].type, "LogoScreen");
    for (const auto& s : stack) {
        EXPECT_EQ(s.state, GameScreenManager::eScreenState::Update);
        EXPECT_FALSE(s.dead);
        EXPECT_EQ(s.parent, -1);
    }

    application.GetBackend().Quit();  // closing the window
    EXPECT_FALSE(application.Step(1));
    EXPECT_TRUE(application.ScreenStack().empty());
    EXPECT_EQ(application.GetEngine().ExceptionCount(), 0);
}

// A view of the running application that records the menu flags it hears.
class FlagProbeView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/FlagProbe"; }
    void OnInput(int, int, const InputState& state) override { heard.push_back({frame, state.flags}); }
    struct Heard {
        int frame;
        InputFlags flags;
    };
    std::vector<Heard> heard;
    int frame = 0;
};

using Key = GameInputManager::Key;
using KeyState = GameInputManager::KeyState;

KeyState Keys(std::initializer_list<Key> keys)
{
    KeyState s;
    for (Key k : keys) s.Set(k);
    return s;
}

TEST(HeadlessApp, ScriptedKeysDriveTheKeysAndTheMenuFlagsWithTheirRepeats)
{
    app::SetAssetsPath(GB_SOURCE_DIR "/assets");
    app::HeadlessApp application(platform::HeadlessBackend::Options{.width = 270, .height = 480});
    ASSERT_TRUE(application.Step(2));
    auto view = ViewManager::Bind<FlagProbeView>();
    platform::GameObject* probe = platform::GameObject::Create("FlagProbe", SystemManager::UIRoot());
    probe->AddComponent<ViewComponentCollection>();  // a view hears input only with a control table
    view->SetupOutside(probe);
    view->SetActive(true);
    view->SetInteractable(true);
    GameInputManager& input = *GameInputManager::Instance();
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            ++view->frame;
            ASSERT_TRUE(application.Step(1));
        }
    };

    // Down held for 50 frames, with the game's A key and a hot key.
    application.SetKeys(Keys({Key::Down, Key::GameA, Key::GameOptionMenu}));
    run(1);
    EXPECT_TRUE(input.GetKeyDown(Key::GameA));
    EXPECT_TRUE(input.GetKeyDown(Key::GameOptionMenu));
    run(49);
    EXPECT_TRUE(input.GetKey(Key::GameA));
    EXPECT_FALSE(input.GetKeyDown(Key::GameA));
    application.SetKeys(Keys({}));
    run(1);
    EXPECT_TRUE(input.GetKeyUp(Key::GameA));
    run(5);

    ASSERT_GE(view->heard.size(), 4u);
    // The first frame: the press with its edges; then the repeats of Down
    // alone, the first after more than half a second, then every tenth.
    EXPECT_EQ(view->heard[0].frame, 1);
    EXPECT_EQ(view->heard[0].flags, InputFlags::Down | InputFlags::CrossFirst | InputFlags::GameOptionMenu);
    EXPECT_EQ(view->heard[1].frame, 32);
    for (std::size_t i = 1; i < view->heard.size(); ++i) {
        EXPECT_EQ(view->heard[i].flags, InputFlags::Down) << i;
        EXPECT_LE(view->heard[i].frame, 50) << "nothing after the release";
        if (i >= 2) {
            const int gap = view->heard[i].frame - view->heard[i - 1].frame;
            EXPECT_TRUE(gap == 6 || gap == 7) << "gap " << gap << " before frame " << view->heard[i].frame;
        }
    }

    // A new press after the release is a new press again.
    const std::size_t before = view->heard.size();
    application.SetKeys(Keys({Key::Decide}));
    run(3);
    ASSERT_EQ(view->heard.size(), before + 1);
    EXPECT_EQ(view->heard.back().flags, InputFlags::Decide);
    EXPECT_EQ(application.GetEngine().ExceptionCount(), 0);
    ViewManager::Unbind<FlagProbeView>();
}

// Records, frame by frame, the left button's and touch 0's edges as the
// running engine reports them.
class PointerProbe : public platform::Component {
public:
    struct Seen {
        int frame;
        std::string what;
        platform::Vector2 at;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    std::vector<Seen> seen;

protected:
    void Update() override
    {
        namespace in = platform::Input;
        if (in::GetMouseButtonDown(0)) seen.push_back({m_frame, "down", in::MousePosition()});
        if (in::GetMouseButtonUp(0)) seen.push_back({m_frame, "up", in::MousePosition()});
        for (int i = 0; i < in::TouchCount(); ++i) {
            const platform::Touch t = in::GetTouch(i);
            if (t.phase == platform::TouchPhase::Began) seen.push_back({m_frame, "touch began", t.position});
            if (t.phase == platform::TouchPhase::Ended) seen.push_back({m_frame, "touch ended", t.position});
        }
        ++m_frame;
    }

private:
    int m_frame = 0;
};

TEST(HeadlessApp, ClicksOfTheStartOptionsComeAtTheirFramesAtTheirWindowPoints)
{
    std::string error;
    auto options = app::ParseOptions(std::vector<std::string>{"--headless", "--frames", "12", "--size", "400x600",
                                                              "--assets", GB_SOURCE_DIR "/assets", "--click", "30,50@3",
                                                              "--click", "399,0@6"},
                                     error);
    ASSERT_TRUE(options) << error;
    app::HeadlessApp application(*options);
    // Made before the first frame: its first update is frame 0's.
    auto* probe = platform::GameObject::Create("PointerProbe")->AddComponent<PointerProbe>();
    ASSERT_TRUE(application.Step(5));
    ASSERT_TRUE(application.StepAndDraw(3));  // the frames count alike however they are run
    using Seen = PointerProbe::Seen;
    // Window pixels from the top-left; the screen counts from the bottom-left.
    EXPECT_EQ(probe->seen, (std::vector<Seen>{{3, "down", {30, 550}},
                                              {3, "touch began", {30, 550}},
                                              {4, "up", {30, 550}},
                                              {4, "touch ended", {30, 550}},
                                              {6, "down", {399, 600}},
                                              {6, "touch began", {399, 600}},
                                              {7, "up", {399, 600}},
                                              {7, "touch ended", {399, 600}}}));
    EXPECT_EQ(application.GetEngine().ExceptionCount(), 0);
}

}  // namespace
