#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/HeadlessApp.h"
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

}  // namespace
