// --debug-boot among the start options.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/Options.h"

namespace {

// Parses argument lists with and without --debug-boot and checks what follows from the flag: the
// start scene, the data folder name and the errors for wrong use. The second test narrows this to
// the rule that options of one group exclude one another, using a small table of its own.
TEST(DebugBootOption, StartsTheDebugMenuOnAFolderOfItsOwn)
{
    std::string error;
    const auto plain = app::ParseOptions(std::vector<std::string>{}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->debugBoot);
    // A second, unrelated option goes along to show that the flag does not shut out options
    // outside its group.
    const auto debug = app::ParseOptions(std::vector<std::string>{"--debug-boot", "--signed-out"}, error);
    ASSERT_TRUE(debug) << error;
    EXPECT_TRUE(debug->debugBoot);
    EXPECT_STREQ(app::StartScene(debug->debugBoot), "DebugBoot");
    EXPECT_STREQ(app::StartScene(plain->debugBoot), app::FirstScene);
    // The window's per-user folder of a debug run is never the application's.
    EXPECT_STREQ(app::DataFolderNameOf(true), "gbcollection-debug");
    EXPECT_STREQ(app::DataFolderNameOf(false), "gbcollection");

    // A refused list gives an empty optional, and the reason is left in error.
    EXPECT_FALSE(app::ParseOptions(std::vector<std::string>{"--debug-boot", "--debug-boot"}, error));
    EXPECT_EQ(error, "--debug-boot is given twice");
    // The flag takes no value, so the x after it is a stray argument.
    EXPECT_FALSE(app::ParseOptions(std::vector<std::string>{"--debug-boot", "x"}, error));
    EXPECT_NE(app::Usage().find("[--debug-boot]"), std::string::npos);
}

TEST(DebugBootOption, SharesItsGroupWithTheOtherWaysToChooseTheFirstScreen)
{
    // Points into the table after the loop has ended, so OptionTable() has to hand out storage
    // that outlives the loop.
    const app::OptionSpec* entry = nullptr;
    for (const app::OptionSpec& spec : app::OptionTable())
        if (std::string(spec.name) == "--debug-boot") entry = &spec;
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->group, nullptr);
    EXPECT_STREQ(entry->group, "first-screen");
    // Any option of that group excludes it.
    const app::OptionSpec other{"--other-start", nullptr, "", false, "first-screen",
                                [](app::Options&, const std::string&, std::string&) { return true; }};
    // The made-up option's handler accepts everything, so with this table only the shared group
    // can make the parse fail.
    std::vector<app::OptionSpec> table{*entry, other};
    std::string error;
    EXPECT_FALSE(app::ParseOptions(std::vector<std::string>{"--debug-boot", "--other-start"}, error, table));
    EXPECT_EQ(error, "--debug-boot and --other-start exclude one another");
}

}  // namespace
