// The achievements tester and the motion-sensor test, opened from the boot
// menu of the running application.
#include <string>
#include <vector>

#include "DebugScenesFixture.h"
#include "debug/TestScenes.h"
#include "platform/AchievementService.h"

namespace {

// The tests open a test scene from the boot menu, work its controls and read the texts it shows.
// For the achievements scene OpenAchievements has to come first, because it sets the tester and
// dropdown pointers that the other helpers use. An option's text is the achievement's name and a
// mark, which is [?] when signed out, [-] when locked and [o] when unlocked. The service answers a
// report in a later frame, so tests run frames between an action and reading the marks.
class TestScenesTest : public DebugScenesFixture {
protected:
    void OpenAchievements(std::vector<std::string> extra = {})
    {
        Boot(960, 540, std::move(extra));
        Open(MenuAchievementsTest, "AchievementsTest");
        tester = Scene<AchievementTest>();
        ASSERT_NE(tester, nullptr);
        dropdown = tester->unlockAchievementDropDown.Get();
        ASSERT_NE(dropdown, nullptr);
    }
    // An index outside the list makes at() throw, so a list that is too short fails the test
    // instead of being read past its end.
    std::string Option(int i) { return dropdown->options.at(static_cast<std::size_t>(i)).text; }
    std::string Result() { return tester->checkAuthenticatedResult->text; }
    void Click(const char* name) { Touch(At<platform::ui::Button>(std::string("Canvas/") + name)); }

    AchievementTest* tester = nullptr;
    platform::ui::Dropdown* dropdown = nullptr;
};

TEST_F(TestScenesTest, SignedOutEveryOptionIsUnknownAndTheResultIsFalse)
{
    OpenAchievements({"--signed-out"});
    ASSERT_EQ(dropdown->options.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Option(i), AchievementTest::Names()[static_cast<std::size_t>(i)] + " [?]");
    EXPECT_EQ(Option(0), "TitleSelect [?]");
    EXPECT_EQ(Option(9), "ChangeSpeed [?]");
    EXPECT_EQ(Result(), "Result:False");
    Click("Authenticate");
    EXPECT_EQ(Result(), "Result:False");
    // Unlocking and loading report nothing while signed out.
    Click("Unlock");
    Click("Load");
    Frames(3);
    EXPECT_EQ(platform::AchievementService::ReportCount(), 0);
    EXPECT_EQ(Option(0), "TitleSelect [?]");
}

TEST_F(TestScenesTest, SignedInAnUnlockShowsAtTheNextRefillAndTheChoiceStays)
{
    OpenAchievements();
    EXPECT_EQ(Result(), "Result:True");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Option(i), AchievementTest::Names()[static_cast<std::size_t>(i)] + " [-]");
    // Nothing has been chosen yet, so the first entry is the one that the Unlock click reports.
    ASSERT_EQ(tester->selectAchievement, Achievements::Achievement::TitleSelect);
    Click("Unlock");
    // The count rises with the click itself, before any frame has brought the answer.
    EXPECT_EQ(platform::AchievementService::ReportCount(), 1);
    Frames(3);  // the report answers in a later frame
    Click("Load");
    Frames(3);
    EXPECT_EQ(Option(0), "TitleSelect [o]");
    for (int i = 1; i < 10; ++i) EXPECT_EQ(Option(i), AchievementTest::Names()[static_cast<std::size_t>(i)] + " [-]");

    // The drop-down chooses what is unlocked next; refills keep its index.
    dropdown->SetValue(9);
    // Setting the value also runs the change handler: index 9, the last of the ten, selects
    // ChangeSpeed.
    EXPECT_EQ(tester->selectAchievement, Achievements::Achievement::ChangeSpeed);
    Click("Load");
    Frames(3);
    EXPECT_EQ(dropdown->Value(), 9);
}

TEST_F(TestScenesTest, AnUnlockOutsideTheTenOnlyRefills)
{
    OpenAchievements();
    // The valid indexes are 0 to 9, so -1 and 10 are the nearest values outside and 99 is one far
    // beyond.
    for (int outside : {-1, 10, 99}) {
        SCOPED_TRACE(outside);
        // The false text proves the refill: it can only turn back into the proper entry if the
        // list is written again.
        dropdown->options[0].text = "stale";
        tester->selectAchievement = static_cast<Achievements::Achievement>(outside);
        tester->OnUnlockAchievement();
        Frames(3);
        EXPECT_EQ(Option(0), "TitleSelect [-]");
        EXPECT_EQ(dropdown->options.size(), 10u);
    }
    EXPECT_EQ(platform::AchievementService::ReportCount(), 0);
}

TEST_F(TestScenesTest, TheSensorPanelsSaySwitchOnlyAndBackLeadsToTheBootMenu)
{
    Boot();
    Open(MenuSixAxisTest, "SixAxisTest");
    SixAxisTest* test = Scene<SixAxisTest>();
    ASSERT_NE(test, nullptr);
    for (SixAxisTestComponent* panel : {test->m_pad1.Get(), test->m_handheld.Get()}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->TypeText->text, "Switch Only");
        EXPECT_EQ(panel->StyleText->text, "Switch Only");
        // Without this check a panel with no data texts would pass the loop below untested.
        ASSERT_FALSE(panel->DataTexts.empty());
        for (const auto& data : panel->DataTexts) EXPECT_EQ(data->text, "Switch Only");
    }
    Touch(test->m_backButton.Get());
    EXPECT_TRUE(WaitScene("DebugBoot"));
}

}  // namespace
