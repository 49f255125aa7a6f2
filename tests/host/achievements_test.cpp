// Achievements over the platform's stand-in service, in the running
// application: signed in or out, reports answered a frame later, the cache of
// this run, failed and raising reports, the list and the overview.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/HeadlessApp.h"
#include "app/Options.h"
#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"
#include "host/Achievements.h"
#include "platform/AchievementService.h"
#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "tests/AppTest.h"

namespace {

using A = Achievements::Achievement;
using platform::AchievementService;

// What a callback was given, if it was called.
struct Answer {
    // Empty until the callback runs, so comparing it with false fails for an unanswered call as
    // well as for an answer of true.
    std::optional<bool> value;
    // The value keeps just the latest answer; the count is what shows a callback that ran twice.
    int calls = 0;
    // The lambda holds a pointer to this object, so an Answer has to stay in place until the frame
    // that brings its answer has been stepped.
    Achievements::Callback Callback()
    {
        return [this](bool v) {
            value = v;
            ++calls;
        };
    }
};

// The tests boot for themselves, so they can choose the start options and boot a second time to
// stand for the next run of the program.
class AchievementsInApp : public ::testing::Test {
protected:
    void Boot(app::Options options = {})
    {
        // The old application has to be gone before the new one is built. Assigning alone would
        // construct the second while the first still lives, and destroy the first after the second
        // had set itself up.
        application.reset();
        application = std::make_unique<app::HeadlessApp>(options);
        // A failed ASSERT here leaves Boot but not the test that called it.
        ASSERT_TRUE(application->Step(2));
    }
    void TearDown() override { application.reset(); }

    // Puts the text down as raw bytes with no JSON check, so a test can plant malformed content.
    // The path is asked for at the time of the call, after the boot that chose the data folder.
    static void WriteProgress(const std::string& text)
    {
        platform::DataFolder::WriteFile(AchievementService::ProgressFilePath(),
                                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

    std::unique_ptr<app::HeadlessApp> application;
};

TEST(AchievementKeys, TenIdentifiersFromTheBuildWithACommonStem)
{
    const auto& keys = Achievements::Keys();
    ASSERT_EQ(keys.size(), 10u);
    EXPECT_EQ(keys[0], "gbcollection_ach00");
    EXPECT_EQ(keys[9], "gbcollection_ach09");
    for (const std::string& k : keys) {
        // The 16 characters of "gbcollection_ach" and two digits make 18.
        EXPECT_EQ(k.size(), 18u) << k;
        EXPECT_EQ(k.substr(0, 16), keys[0].substr(0, 16)) << k;
    }
    // Comparing vectors also compares order: the service has to list the same keys in the same
    // sequence.
    EXPECT_EQ(AchievementService::Catalogue(), std::vector<std::string>(keys.begin(), keys.end()));
    EXPECT_EQ(Achievements::GetAppID(), 0u);
}

TEST(AchievementOptions, SignedOutIsAStartOption)
{
    std::string error;
    const auto o = app::ParseOptions(std::vector<std::string>{"--signed-out"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->signedOut);
    // Read without a check, so an empty argument list has to parse; the default is signed in.
    EXPECT_FALSE(app::ParseOptions(std::vector<std::string>{}, error)->signedOut);
    EXPECT_FALSE(app::ParseOptions(std::vector<std::string>{"--signed-out", "--signed-out"}, error));
    EXPECT_NE(app::Usage().find("--signed-out"), std::string::npos);
}

TEST_F(AchievementsInApp, SignedOutNothingIsReportedOrShown)
{
    app::Options options;
    options.signedOut = true;
    Boot(options);
    EXPECT_FALSE(Achievements::IsAuthenticated());
    Answer unlock, show, showAuto, auth;
    Achievements::UnlockAchievement(A::TitleSelect, unlock.Callback());
    EXPECT_EQ(unlock.value, false);  // at once
    // The overview is printed to stdout, so an empty capture shows that neither of the two calls
    // printed one.
    testing::internal::CaptureStdout();
    Achievements::ShowAchievementsUI(true, showAuto.Callback());
    Achievements::ShowAchievementsUI(false, show.Callback());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(showAuto.value, false);
    EXPECT_EQ(show.value, false);
    Achievements::Authenticate(auth.Callback());
    EXPECT_EQ(auth.value, false);
    Achievements::UnlockAchievement(A::OptionMenu);  // no callback: nothing to call
    application->Step(2);
    // Checked after two more frames, since a report is answered in a later frame and a late one
    // would show by now.
    EXPECT_EQ(AchievementService::ReportCount(), 0);
    EXPECT_FALSE(Achievements::IsUnlock(A::TitleSelect));
    EXPECT_FALSE(platform::DataFolder::IsFile(AchievementService::ProgressFilePath()));
    // The next run without the option is signed in again.
    Boot();
    EXPECT_TRUE(Achievements::IsAuthenticated());
}

TEST_F(AchievementsInApp, AnUnlockIsReportedOnceAndAnsweredAFrameLater)
{
    Boot();
    ASSERT_TRUE(Achievements::IsAuthenticated());
    Answer first, second;
    Achievements::UnlockAchievement(A::PlayZolt1, first.Callback());
    // This asks whether the optional is empty, that is, not answered yet; an answer of false would
    // fail here. The cache is likewise unmarked until the answer arrives.
    EXPECT_FALSE(first.value);
    EXPECT_FALSE(Achievements::IsUnlock(A::PlayZolt1));
    application->Step(1);
    EXPECT_EQ(first.value, true);
    EXPECT_TRUE(Achievements::IsUnlock(A::PlayZolt1));
    Achievements::UnlockAchievement(A::PlayZolt1, second.Callback());
    EXPECT_EQ(second.value, true);  // known: at once, nothing reported
    // Two unlock calls, one report: the second was answered from the cache.
    EXPECT_EQ(AchievementService::ReportCount(), 1);
    // Further frames give a repeated answer the chance to show up in the counts below.
    application->Step(2);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    // The progress lives in the data folder.
    const auto file = platform::DataFolder::ReadFile(AchievementService::ProgressFilePath(), 1 << 16);
    ASSERT_TRUE(file);
    EXPECT_NE(std::string(file->begin(), file->end()).find("\"gbcollection_ach01\": 100"), std::string::npos);
    // The overview, on stdout.
    Answer show;
    testing::internal::CaptureStdout();
    Achievements::ShowAchievementsUI(false, show.Callback());
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_EQ(show.value, true);
    EXPECT_NE(shown.find("Achievements: 1 of 10 done"), std::string::npos) << shown;
    EXPECT_NE(shown.find("[x] gbcollection_ach01"), std::string::npos) << shown;
    EXPECT_NE(shown.find("[ ] gbcollection_ach00"), std::string::npos) << shown;
    // Signed out later: nothing counts as unlocked.
    AchievementService::SetSignedIn(false);
    // The cache was filled by this run's report, yet the query gives false: being signed in is a
    // condition of its own.
    EXPECT_FALSE(Achievements::IsUnlock(A::PlayZolt1));
}

TEST_F(AchievementsInApp, AFailedReportLeavesItToBeReportedAgain)
{
    Boot();
    AchievementService::SetReportsFail(true);
    Answer failed, later;
    Achievements::UnlockAchievement(A::ChangeSpeed, failed.Callback());
    application->Step(1);
    // Here the optional holds a value: the failure was answered with false, not left unanswered.
    EXPECT_EQ(failed.value, false);
    EXPECT_FALSE(Achievements::IsUnlock(A::ChangeSpeed));
    AchievementService::SetReportsFail(false);
    // The failure left the cache unmarked, so this call goes out to the service again instead of
    // being answered at once.
    Achievements::UnlockAchievement(A::ChangeSpeed, later.Callback());
    application->Step(1);
    EXPECT_EQ(later.value, true);
    // The failed report is counted too: one failed and one successful make 2.
    EXPECT_EQ(AchievementService::ReportCount(), 2);
    EXPECT_TRUE(Achievements::IsUnlock(A::ChangeSpeed));
}

TEST_F(AchievementsInApp, AServiceThatRaisesAnswersFalse)
{
    Boot();
    AchievementService::SetRaise(true);
    Answer unlock, show, reload;
    testing::internal::CaptureStdout();
    // The exception has to be caught on the way, and the callback still has to run, or the caller
    // would wait for an answer that does not come.
    EXPECT_NO_THROW(Achievements::UnlockAchievement(A::TitleSelect, unlock.Callback()));
    EXPECT_NO_THROW(Achievements::ShowAchievementsUI(true, show.Callback()));
    EXPECT_NO_THROW(Achievements::ReloadAchievementStatus(reload.Callback()));
    // Takes no callback, so the absence of an exception is what can be checked.
    EXPECT_NO_THROW(Achievements::GameClearUpdate());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(unlock.value, false);
    EXPECT_EQ(show.value, false);
    EXPECT_EQ(reload.value, false);
    application->Step(2);
    // The three values checked above show that each callback ran at least once; a sum of 3 then
    // means exactly once each, even after two more frames.
    EXPECT_EQ(unlock.calls + show.calls + reload.calls, 3);
    EXPECT_FALSE(Achievements::IsUnlock(A::TitleSelect));
}

TEST_F(AchievementsInApp, TheCacheIsRefilledFromTheListAndAnUnreadableFileIsNothingDone)
{
    Boot();
    Achievements::UnlockAchievement(A::TitleSelect);
    application->Step(1);
    ASSERT_TRUE(Achievements::IsUnlock(A::TitleSelect));
    // Written over the file while the application runs, so the reload has to read it anew. 100
    // counts as unlocked (ach04, ClearZolt1), 50 does not (ach05, ClearZolt2), a key outside the
    // catalogue does no harm, and TitleSelect is absent and so stays locked.
    WriteProgress(R"({"progress": {"gbcollection_ach04": 100, "gbcollection_ach05": 50, "someone_else": 100}})");
    Answer reload;
    Achievements::ReloadAchievementStatus(reload.Callback());
    EXPECT_FALSE(Achievements::IsUnlock(A::TitleSelect));  // cleared at once
    application->Step(1);
    EXPECT_EQ(reload.value, true);
    EXPECT_TRUE(Achievements::IsUnlock(A::ClearZolt1));
    EXPECT_FALSE(Achievements::IsUnlock(A::ClearZolt2));
    EXPECT_FALSE(Achievements::IsUnlock(A::TitleSelect));

    // These range from text that does not parse to valid JSON with the wrong type at the top,
    // under "progress" or as an entry's value.
    for (const char* text : {"not json", "[1, 2]", R"({"progress": [100]})", R"({"progress": {"gbcollection_ach04": "100"}})",
                             ""}) {
        SCOPED_TRACE(text);
        WriteProgress(text);
        Answer again;
        Achievements::ReloadAchievementStatus(again.Callback());
        application->Step(1);
        // Unreadable progress is answered true with nothing done; it is not a failed reload.
        EXPECT_EQ(again.value, true);
        // Goes through the whole enumeration, so ClearZolt1 from the reload before the loop must
        // have been dropped as well.
        for (int i = 0; i < Achievements::Count; ++i) EXPECT_FALSE(Achievements::IsUnlock(static_cast<A>(i))) << i;
    }
    // A report over an unreadable file starts it afresh.
    Answer report;
    Achievements::UnlockAchievement(A::ClearAll, report.Callback());
    application->Step(1);
    EXPECT_EQ(report.value, true);
    const auto file = platform::DataFolder::ReadFile(AchievementService::ProgressFilePath(), 1 << 16);
    ASSERT_TRUE(file);
    EXPECT_NE(std::string(file->begin(), file->end()).find("gbcollection_ach07"), std::string::npos);
}

TEST_F(AchievementsInApp, EachRunStartsWithAnEmptyCacheAndTheFolderKeepsTheProgress)
{
    platform::TempDataFolder scratch;
    app::Options options;
    // A folder named by the test is what lets both boots share one progress file.
    options.data = scratch.Root() + "/data";
    Boot(options);
    Achievements::UnlockAchievement(A::PlayZolt3);
    application->Step(1);
    ASSERT_TRUE(Achievements::IsUnlock(A::PlayZolt3));
    Boot(options);
    // The file already records this one, but the cache starts empty and is not filled from the
    // file until a reload.
    EXPECT_FALSE(Achievements::IsUnlock(A::PlayZolt3));
    Answer reload;
    Achievements::ReloadAchievementStatus(reload.Callback());
    application->Step(1);
    EXPECT_TRUE(Achievements::IsUnlock(A::PlayZolt3));
    // Reported again in this run, it is answered true and recorded once.
    Answer again;
    Achievements::UnlockAchievement(A::PlayZolt3, again.Callback());
    // Checked without stepping a frame: the reload made it known, so the answer comes at once.
    EXPECT_EQ(again.value, true);
    // The first run's report is not in this number; the count starts again with the new
    // application.
    EXPECT_EQ(AchievementService::ReportCount(), 0);
}

TEST_F(AchievementsInApp, AProgressFileThatCannotBeReadIsKeptAsBrokenBeforeAnythingGoesOverIt)
{
    platform::TempDataFolder scratch;
    app::Options options;
    options.data = scratch.Root() + "/data";
    const std::string path = options.data + "/Achievements.json", kept = path + ".broken";
    // Each case plants something unreadable at the path and names the words expected in the
    // message. The long one is 65537 spaces, one byte more than 64 KiB.
    const struct {
        const char* what;
        std::function<void()> make;
        const char* said;
    } cases[] = {
        {"not JSON", [] { WriteProgress("{\"progress\": {\"gbcollection_ach01\": 10"); }, "parse error"},
        {"not our shape", [] { WriteProgress("[100]"); }, "no progress in it"},
        {"longer than its limit", [] { WriteProgress(std::string(64 * 1024 + 1, ' ')); }, "longer than"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Boot(options);
        // The previous turn left a fresh progress file here, and mkfifo fails on a name that
        // exists. Removing a missing file is no error.
        std::filesystem::remove(path);
        c.make();
        // Noted before the report, because the report moves the file aside; the type shows that
        // the FIFO itself was kept.
        const auto type = std::filesystem::symlink_status(path).type();
        // Bytes are compared for regular files; a FIFO has no content to compare and is checked by
        // type alone. The limit of 1 << 20 leaves room for the overlong case.
        const auto bytes = std::filesystem::is_regular_file(path) ? platform::DataFolder::ReadFile(path, 1 << 20) : std::nullopt;
        testing::internal::CaptureStderr();
        Answer report;
        Achievements::UnlockAchievement(A::ChangeSpeed, report.Callback());
        application->Step(1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(report.value, true);
        EXPECT_NE(err.find("\"" + path + "\" cannot be read"), std::string::npos) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_NE(err.find("kept as \"" + kept + "\""), std::string::npos) << err;
        // The one copy beside it is the file as it was (the last one kept).
        EXPECT_EQ(std::filesystem::symlink_status(kept).type(), type);
        if (bytes) {
            EXPECT_EQ(platform::DataFolder::ReadFile(kept, 1 << 20), bytes);
        }
        const auto file = platform::DataFolder::ReadFile(path, 1 << 16);
        ASSERT_TRUE(file);
        // The report still went through, into a new file at the old path; ach09 is the key of
        // ChangeSpeed.
        EXPECT_NE(std::string(file->begin(), file->end()).find("gbcollection_ach09"), std::string::npos);
        // Setting an unreadable file aside does not count as a failed save.
        EXPECT_EQ(platform::DataFolder::WriteFailureCount(), 0);
    }
}

TEST_F(AchievementsInApp, AProgressWriteThatFailsIsToldAndCountsAsAFailedSave)
{
    app::SetAssetsPath(GB_SOURCE_DIR "/assets");  // the dialog's layout
    platform::TempDataFolder scratch;
    app::Options options;
    options.data = scratch.Root() + "/data";
    Boot(options);
    const std::string path = AchievementService::ProgressFilePath();
    std::filesystem::remove(path);
    // A directory at the file's path makes the write fail whatever the user's permissions, root
    // included. The remove comes first because create_directory does not replace a regular file.
    std::filesystem::create_directory(path);
    testing::internal::CaptureStderr();
    Answer report;
    Achievements::UnlockAchievement(A::OptionMenu, report.Callback());
    application->Step(1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(report.value, false);
    // An unlock that could not be saved is not cached either, so it can be reported again.
    EXPECT_FALSE(Achievements::IsUnlock(A::OptionMenu));
    EXPECT_NE(err.find("error: \"" + path + "\" was not saved: Is a directory"), std::string::npos) << err;
    EXPECT_EQ(platform::DataFolder::WriteFailureCount(), 1);
    std::shared_ptr<DialogScreen> dialog;
    // The dialog opens some frames after the failure; the loop stops at the first frame that shows
    // it and gives up after ten.
    for (int i = 0; i < 10 && !dialog; ++i) {
        application->Step(1);
        dialog = LiveScreen<DialogScreen>();
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Param().mainText, MessageManager::GetText(MenuMessage::Label::SAVE_FAILED_ACHIEVEMENTS));
    // The directory is still in place: the failed save neither replaced it nor moved it aside.
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
