// Screens by name: made with the registered maker when the argument types
// match, refused with one line on stderr otherwise, replaced by a later
// registration.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/ScreenRegistry.h"

// Outside the unnamed namespace, so that the messages name it plainly.
enum class TestTitle : std::int32_t { First = 0, Second = 1 };

namespace {

// A screen that keeps what it was made from.
class MadeScreen : public GameScreenBase {
public:
    explicit MadeScreen(std::string from) : from(std::move(from)) {}
    std::string from;
};

std::string FromOf(const GameScreenPtr& screen)
{
    auto made = std::dynamic_pointer_cast<MadeScreen>(screen);
    return made ? made->from : "<none>";
}

using Title = TestTitle;
using Bytes = std::optional<std::vector<std::uint8_t>>;

// Every case uses names of its own: the registry lives for the whole process.
class ScreenRegistryTest : public ::testing::Test {
protected:
    // Makes the screen with stderr captured; `err` gets what was written.
    template <class... Args>
    GameScreenPtr Make(const std::string& name, Args... args)
    {
        testing::internal::CaptureStderr();
        GameScreenPtr screen = ScreenRegistry::Make(name, args...);
        err = testing::internal::GetCapturedStderr();
        return screen;
    }
    std::string err;
};

TEST_F(ScreenRegistryTest, AScreenIsMadeFromArgumentsOfTheRegisteredTypes)
{
    ScreenRegistry::Register<>("Test.NoArguments", [] { return std::make_shared<MadeScreen>("nothing"); });
    ScreenRegistry::Register<Title, Bytes>("Test.TitleAndBytes", [](Title title, Bytes bytes) {
        return std::make_shared<MadeScreen>(std::to_string(static_cast<int>(title)) + "/" +
                                            (bytes ? std::to_string(bytes->size()) : "none"));
    });
    EXPECT_EQ(FromOf(Make("Test.NoArguments")), "nothing");
    EXPECT_EQ(FromOf(Make("Test.TitleAndBytes", Title::Second, Bytes(std::vector<std::uint8_t>(5)))), "1/5");
    EXPECT_EQ(FromOf(Make("Test.TitleAndBytes", Title::First, Bytes())), "0/none");
    EXPECT_EQ(err, "");
    EXPECT_TRUE(ScreenRegistry::Contains("Test.TitleAndBytes"));
    // A maker may answer no screen itself; that is no error of the registry.
    ScreenRegistry::Register<>("Test.Nothing", [] { return GameScreenPtr(); });
    EXPECT_EQ(Make("Test.Nothing"), nullptr);
    EXPECT_EQ(err, "");
}

TEST_F(ScreenRegistryTest, AMissingNameOrOtherArgumentTypesGiveOneLineAndNoScreen)
{
    ScreenRegistry::Register<std::string>("Test.Text", [](std::string text) { return std::make_shared<MadeScreen>(text); });
    ScreenRegistry::Register<Title>("Test.Title", [](Title) { return std::make_shared<MadeScreen>("title"); });

    EXPECT_EQ(Make("Test.Unknown"), nullptr);
    EXPECT_EQ(err, "error: no screen is registered as \"Test.Unknown\"\n");
    EXPECT_FALSE(ScreenRegistry::Contains("Test.Unknown"));

    auto line = [](const char* name, const char* registered, const char* given) {
        return std::string("error: the screen \"") + name + "\" is made from " + registered + ", not from " + given + "\n";
    };
    EXPECT_EQ(Make("Test.Title"), nullptr);
    EXPECT_EQ(err, line("Test.Title", "(TestTitle)", "()"));
    EXPECT_EQ(Make("Test.Title", 1), nullptr);  // the number, not the enumeration
    EXPECT_EQ(err, line("Test.Title", "(TestTitle)", "(int)"));
    EXPECT_EQ(Make("Test.Title", Title::First, 2), nullptr);
    EXPECT_EQ(err, line("Test.Title", "(TestTitle)", "(TestTitle, int)"));
    EXPECT_EQ(Make("Test.Text", "literal"), nullptr);  // a character pointer is no string
    EXPECT_EQ(err, line("Test.Text", "(std::string)", "(char const*)"));
    // The right types still work afterwards.
    EXPECT_EQ(FromOf(Make("Test.Text", std::string("ok"))), "ok");
    EXPECT_EQ(err, "");
}

TEST_F(ScreenRegistryTest, ALaterRegistrationReplacesTheEarlierOneAndNoneTakesTheNameOut)
{
    ScreenRegistry::Register<>("Test.Replaced", [] { return std::make_shared<MadeScreen>("stand-in"); });
    EXPECT_EQ(FromOf(Make("Test.Replaced")), "stand-in");
    ScreenRegistry::Register<>("Test.Replaced", [] { return std::make_shared<MadeScreen>("real"); });
    EXPECT_EQ(FromOf(Make("Test.Replaced")), "real");
    // Even with other argument types: the new maker is the one asked.
    ScreenRegistry::Register<int>("Test.Replaced", [](int n) { return std::make_shared<MadeScreen>(std::to_string(n)); });
    EXPECT_EQ(Make("Test.Replaced"), nullptr);
    EXPECT_EQ(FromOf(Make("Test.Replaced", 7)), "7");

    ScreenRegistry::Register<int>("Test.Replaced", nullptr);
    EXPECT_FALSE(ScreenRegistry::Contains("Test.Replaced"));
    EXPECT_EQ(Make("Test.Replaced", 7), nullptr);
    EXPECT_EQ(err, "error: no screen is registered as \"Test.Replaced\"\n");
}

}  // namespace
