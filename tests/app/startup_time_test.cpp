// --startup-time: the time from the start of the program to its first
// presented frame, printed, and the run ends after that frame.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/Options.h"
#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "tests/RunCommand.h"
#include "tests/WindowShot.h"

namespace {

// The milliseconds of the line "startup-time: N ms", or -1 without one.
long Milliseconds(const std::string& output)
{
    static const std::string prefix = "startup-time: ";
    for (std::size_t at = 0; at < output.size();) {
        std::size_t end = output.find('\n', at);
        if (end == std::string::npos) break;  // a line counts only when it ends
        const std::string line = output.substr(at, end - at);
        at = end + 1;
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 4) continue;
        const std::string digits = line.substr(prefix.size(), line.size() - prefix.size() - 3);
        if (line.compare(line.size() - 3, 3, " ms") != 0 || digits.empty() ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        return std::stol(digits);
    }
    return -1;
}

TEST(StartupTime, TheOptionNeedsNoFramesAndEndsTheRunAfterTheFirstOne)
{
    std::string error;
    const auto o = app::ParseOptions(std::vector<std::string>{"--headless", "--startup-time"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->startupTime);
    EXPECT_TRUE(app::ParseOptions(std::vector<std::string>{"--startup-time", "--screenshot", "s.png@0"}, error)) << error;
    EXPECT_NE(app::Usage().find("--startup-time"), std::string::npos);
}

TEST(StartupTime, TheHeadlessRunPrintsTheLineAndEndsAtOnce)
{
    platform::TempDataFolder scratch;
    const CommandResult r = RunCommand(std::string("'") + GB_APP_PATH + "' --headless --startup-time --data '" +
                                       scratch.Root() + "' --assets '" GB_SOURCE_DIR "/assets'");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_GE(Milliseconds(r.output), 0) << r.output;
}

TEST(StartupTime, TheWindowPrintsTheLineAfterItsFirstFrameAndShowsThatFrame)
{
#ifndef GB_HAVE_SDL
    GTEST_SKIP() << "built without the window";
#endif
    platform::TempDataFolder scratch;
    const std::string shot = scratch.Root() + "/first.png";
    const CommandResult r = RunInWindow(GB_APP_PATH, "--startup-time --size 320x180 --data '" + scratch.Root() +
                                                         "/data' --assets '" GB_SOURCE_DIR "/assets' --screenshot '" +
                                                         shot + "@0'");
    ASSERT_EQ(r.code, 0) << r.output;
    // Only that the line is there: the figure itself is measured apart (bench/README.md).
    EXPECT_GE(Milliseconds(r.output), 0) << r.output;
    EXPECT_TRUE(platform::DataFolder::IsFile(shot));
}

}  // namespace
