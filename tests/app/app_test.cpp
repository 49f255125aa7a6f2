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
#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "tests/RunCommand.h"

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
                             "--headless --frames 2 --data", "--assets /nonexistent/folder --headless --frames 1"}) {
        SCOPED_TRACE(args);
        Result r = RunApp(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.output.find("usage: gbcollection"), std::string::npos) << r.output;
    }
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
    app::HeadlessApp application;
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

}  // namespace
